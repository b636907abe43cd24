/*
 * Checks Region against a plain model, a grid with one bool per pixel, and against rectangles
 * worked out by hand. The random test applies each operation to both the model and the region,
 * then compares them by pixel through gridOf, by shape through expectCanonical and by rectangle
 * through regionOf. The tests after it pin the exact band layout for a union, a hole, a move and
 * empty input.
 */
#include <gtest/gtest.h>

#include <random>

#include "desk/raster/region.h"

namespace desk {
namespace {

constexpr int kGrid = 24;
using Grid = std::vector<bool>;

Grid gridOf(const Region& region)
{
    // Only points from 0 to 23 each way are asked for, so anything a region holds outside the grid
    // goes unseen here.
    Grid g(kGrid * kGrid);
    for (int y = 0; y < kGrid; ++y) {
        for (int x = 0; x < kGrid; ++x) {
            g[std::size_t(y * kGrid + x)] = region.contains({x, y});
        }
    }
    return g;
}

// The same pixels built the plainest way: one rectangle per pixel.
Region regionOf(const Grid& g)
{
    Region region;
    for (int y = 0; y < kGrid; ++y) {
        for (int x = 0; x < kGrid; ++x) {
            if (g[std::size_t(y * kGrid + x)]) {
                region.unite(Rect{x, y, x + 1, y + 1});
            }
        }
    }
    return region;
}

// Rectangles do not overlap or touch within a band, bands go downwards without overlapping,
// and two bands that touch hold different spans.
void expectCanonical(const Region& region)
{
    // A failed ASSERT leaves only this function; the calling test records the failure and goes on.
    // Each rectangle is compared with the one before it, which relies on their order: top to
    // bottom, then left to right.
    const auto& rects = region.rects();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const Rect& r = rects[i];
        ASSERT_FALSE(r.empty());
        if (i == 0) {
            continue;
        }
        const Rect& p = rects[i - 1];
        if (p.top == r.top) {
            ASSERT_EQ(p.bottom, r.bottom);
            // Strictly less, since spans 0 to 5 and 5 to 8 of one band should have been joined
            // into 0 to 8.
            ASSERT_LT(p.right, r.left) << "spans of one band overlap or touch";
        } else {
            ASSERT_LE(p.bottom, r.top) << "bands overlap";
        }
    }
}

TEST(Region, OperationsAgreeWithPixelSetsAndStayCanonical)
{
    // The fixed seed repeats the same run each time with a given standard library; the
    // distribution's results may differ between libraries.
    std::mt19937 random(7);
    auto anyRect = [&] {
        // Edges run from -2 to 25, so rectangles also stick out of the grid, and two equal edges
        // give an empty one.
        std::uniform_int_distribution<int> at(-2, kGrid + 1);
        int l = at(random), t = at(random), r = at(random), b = at(random);
        return Rect{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
    };
    for (int round = 0; round < 150; ++round) {
        Region region;
        Region other;
        Grid model(kGrid * kGrid);
        for (int step = 0; step < 8; ++step) {
            Rect r = anyRect();
            // This region grows through the eight steps of a round and is never cut to the grid,
            // so the operations also meet an operand that reaches outside.
            other.unite(anyRect());
            Grid inRect(kGrid * kGrid);
            for (int y = std::max(0, r.top); y < std::min(kGrid, r.bottom); ++y) {
                for (int x = std::max(0, r.left); x < std::min(kGrid, r.right); ++x) {
                    inRect[std::size_t(y * kGrid + x)] = true;
                }
            }
            Grid inOther = gridOf(other);
            int op = int(random() % 5);
            // The model is changed pixel by pixel here and the region in the switch below; the
            // case numbers of the two must stay in step.
            for (std::size_t i = 0; i < model.size(); ++i) {
                switch (op) {
                case 0: model[i] = model[i] || inRect[i]; break;
                case 1: model[i] = model[i] && !inRect[i]; break;
                case 2: model[i] = model[i] && inRect[i]; break;
                case 3: model[i] = model[i] || inOther[i]; break;
                case 4: model[i] = model[i] && !inOther[i]; break;
                }
            }
            switch (op) {
            case 0: region.unite(r); break;
            case 1: region.subtract(r); break;
            case 2: region.intersect(r); break;
            case 3: region.unite(other); break;
            case 4: region.subtract(other); break;
            }
            // Keep the region inside the grid so the model sees all of it.
            region.intersect(Rect{0, 0, kGrid, kGrid});
            ASSERT_EQ(gridOf(region), model) << "round " << round << " step " << step;
            expectCanonical(region);
            ASSERT_EQ(region, regionOf(model)) << "equal pixel sets must have equal rectangles";
        }
    }
}

TEST(Region, OverlappingUnionIsExact)
{
    Region region(Rect{0, 0, 10, 10});
    region.unite(Rect{5, 5, 15, 15});
    // Rows 5 to 10 hold both squares, so 0 to 10 and 5 to 15 join into one span, 0 to 15.
    const std::vector<Rect> expected{{0, 0, 10, 5}, {0, 5, 15, 10}, {5, 10, 15, 15}};
    EXPECT_EQ(region.rects(), expected);
    EXPECT_EQ(region.bounds(), (Rect{0, 0, 15, 15}));
    EXPECT_FALSE(region.contains({12, 2}));
    // The bottom edge is exclusive: this one stops before row 5 and misses, though it lies within
    // the bounds. The next reaches row 5, where the span runs to 15.
    EXPECT_FALSE(region.intersects(Rect{11, 0, 15, 5}));
    EXPECT_TRUE(region.intersects(Rect{11, 0, 15, 6}));
}

TEST(Region, SubtractingTheMiddleLeavesAFrameAroundAHole)
{
    Region region(Rect{0, 0, 10, 10});
    region.subtract(Rect{3, 3, 7, 7});
    const std::vector<Rect> expected{{0, 0, 10, 3}, {0, 3, 3, 7}, {7, 3, 10, 7}, {0, 7, 10, 10}};
    EXPECT_EQ(region.rects(), expected);
    EXPECT_FALSE(region.contains({5, 5}));
    EXPECT_TRUE(region.contains({2, 5}));
    // Filling the hole must join the three bands again, as equality compares rectangles.
    region.unite(Rect{3, 3, 7, 7});
    EXPECT_EQ(region, Region(Rect{0, 0, 10, 10}));
}

TEST(Region, OffsetMovesEveryRectangle)
{
    Region region(Rect{0, 0, 4, 4});
    region.unite(Rect{6, 0, 8, 2});
    Region moved = region;
    moved.offset(-3, 5);
    // Before the move the bands are rows 0 to 2, with two spans, and rows 2 to 4, with one.
    const std::vector<Rect> expected{{-3, 5, 1, 7}, {3, 5, 5, 7}, {-3, 7, 1, 9}};
    EXPECT_EQ(moved.rects(), expected);
    moved.offset(3, -5);
    EXPECT_EQ(moved, region);
}

TEST(Region, EmptyRectanglesAddNothing)
{
    Region region(Rect{5, 5, 5, 9});
    EXPECT_TRUE(region.empty());
    region.unite(Rect{0, 0, 2, 2});
    // Right is less than left here, and such an inside-out rectangle counts as empty too.
    region.unite(Rect{3, 3, 1, 1});
    EXPECT_EQ(region, Region(Rect{0, 0, 2, 2}));
    region.intersect(Rect{});
    EXPECT_TRUE(region.empty());
    EXPECT_EQ(region.bounds(), Rect{});
}

} // namespace
} // namespace desk
