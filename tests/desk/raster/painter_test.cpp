/*
 * Draws through Painter into small bitmaps and compares the pixels with ones worked out another
 * way. Two tests run each drawing in kOperations twice, once plain and once with a clip or an
 * origin, and demand that the pictures agree, so an entry added to the table is covered by both.
 * The remaining tests fix single promises about edges, moves, text and images. Each test builds
 * its own bitmaps, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <functional>

#include "desk/raster/painter.h"
#include "tests/desk/raster/picture.h"

namespace desk {
namespace {

using test::kInk;
using test::picture;
using Rows = std::vector<std::string>;

// A bitmap with a different colour in every pixel, so a move shows where each pixel went.
Bitmap numbered(int width, int height)
{
    // Values start at 1, so no pixel equals black's 0. In a 40 by 28 bitmap they run to 1120, and
    // (3, 2) holds 1 + 80 + 3 = 84.
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bitmap.set(x, y, Pixel(1 + y * width + x));
        }
    }
    return bitmap;
}

Image checkerImage()
{
    Image image{Bitmap(4, 4, rgb(200, 0, 0)), std::vector<bool>(16), {0, 0}};
    for (int i = 0; i < 16; ++i) {
        // Adding the row number i / 4 shifts the pattern by one on each row; without it the holes
        // would line up in columns. i = 4 gives 4 + 1 = 5, a hole right under the opaque i = 0.
        image.opaque[std::size_t(i)] = (i + i / 4) % 2 == 0;
    }
    return image;
}

struct Operation {
    const char* name;
    std::function<void(Painter&)> draw;
};

const Pixel kBackground = rgb(0, 0, 80);

// An entry must change at least one pixel inside the clip of the first test, or its count of
// changes stays 0 and the test fails.
const Operation kOperations[] = {
    {"fill",
     [](Painter& p) {
         p.fillRect({2, 3, 37, 25}, kInk);
     }},
    {"cosmetic line",
     [](Painter& p) {
         p.line({0, 0}, {39, 27}, Pen{PenKind::Cosmetic, LineStyle::Dot, 0, kInk});
     }},
    {"wide line",
     [](Painter& p) {
         p.line({1, 26}, {38, 2}, Pen{PenKind::Geometric, LineStyle::Solid, 3, kInk});
     }},
    {"dashed wide line",
     [](Painter& p) {
         p.line({38, 27}, {1, 1}, Pen{PenKind::Geometric, LineStyle::DashDot, 3, kInk});
     }},
    {"dashed curve",
     [](Painter& p) {
         std::vector<Point> points;
         for (int x = 0; x < 40; ++x) {
             // The remainder runs from 0 to 9, so y jumps between 9 and 18 and the dashes must
             // carry on round sharp corners: x = 3 gives 18, x = 4 gives 14.
             points.push_back({x, 14 + (x * x) % 11 - 5});
         }
         p.polyline(points, Pen{PenKind::Geometric, LineStyle::DashDot, 2, kInk});
     }},
    {"text",
     [](Painter& p) {
         const Pixel black = 0;
         p.text({1, 6}, U"Wq 12", systemFont(), kInk, &black);
     }},
    {"image",
     [](Painter& p) {
         p.drawImage(checkerImage(), {10, 10});
     }},
    {"blit",
     [](Painter& p) {
         const Bitmap source = numbered(20, 20);
         p.blit(source, {3, 3, 18, 18}, {5, 4});
     }},
    {"move",
     [](Painter& p) {
         // The area lands on {1, 9, 27, 27}, overlapping the place it came from, so a copy in the
         // wrong order would read pixels it had already overwritten.
         p.moveArea({4, 4, 30, 22}, -3, 5);
     }},
};

TEST(Painter, ClippedDrawingIsTheUnclippedDrawingCutToTheClip)
{
    // A clip with a hole and a notch: every operation must leave the pixels outside it alone
    // and draw inside it exactly what it draws without a clip.
    Region clip(Rect{3, 2, 36, 26});
    // With the hole cut out, a row such as y = 10 has two spans, 3 to 12 and 25 to 36. The next
    // line cuts the notch from the top right corner.
    clip.subtract(Rect{12, 9, 25, 17});
    clip.subtract(Rect{30, 2, 36, 8});
    for (const Operation& op : kOperations) {
        Bitmap free = numbered(40, 28);
        Bitmap clipped = numbered(40, 28);
        const Bitmap before = clipped;
        Painter whole(free, {0, 0}, Region(free.bounds()));
        Painter cut(clipped, {0, 0}, clip);
        op.draw(whole);
        op.draw(cut);
        int changed = 0;
        for (int y = 0; y < 28; ++y) {
            for (int x = 0; x < 40; ++x) {
                // The clip limits what is written, not what is read: in the move, (10, 20) comes
                // from (13, 15), which lies in the hole, and must still receive its 614.
                const Pixel expected = clip.contains({x, y}) ? free.at(x, y) : before.at(x, y);
                ASSERT_EQ(clipped.at(x, y), expected) << op.name << " at " << x << ", " << y;
                changed += clipped.at(x, y) != before.at(x, y);
            }
        }
        EXPECT_GT(changed, 0) << op.name << " drew nothing: the test proves nothing";
    }
}

TEST(Painter, OriginShiftsEverything)
{
    // The same drawing through an origin of (6, 3) on a larger target lands 6 right, 3 down.
    for (const Operation& op : kOperations) {
        Bitmap plain = numbered(40, 28);
        Bitmap shifted(46, 31, kBackground);
        for (int y = 0; y < 28; ++y) {
            for (int x = 0; x < 40; ++x) {
                // Both targets start with the same picture because the move reads what is already
                // there.
                shifted.set(x + 6, y + 3, plain.at(x, y));
            }
        }
        Painter p(plain, {0, 0}, Region(plain.bounds()));
        // The clip is in the target's own pixels, not shifted by the origin: it is exactly the
        // area the picture was copied into.
        Painter q(shifted, {6, 3}, Region(Rect{6, 3, 46, 31}));
        op.draw(p);
        op.draw(q);
        for (int y = 0; y < 31; ++y) {
            for (int x = 0; x < 46; ++x) {
                const bool inside = x >= 6 && y >= 3;
                ASSERT_EQ(shifted.at(x, y), inside ? plain.at(x - 6, y - 3) : kBackground)
                    << op.name << " at " << x << ", " << y;
            }
        }
    }
}

TEST(Painter, DrawingPastTheTargetsEdgesIsCut)
{
    Bitmap bitmap(8, 6);
    // The clip reaches past the bitmap on every side, so the bitmap's own bounds must stop the
    // drawing. With this origin the text at (10, 7) lands on (6, 5), where two columns and one row
    // are left.
    Painter painter(bitmap, {-4, -2}, Region(Rect{-100, -100, 100, 100}));
    painter.fillRect({0, 0, 100, 100}, kInk);
    painter.text({10, 7}, U"MMMM", systemFont(), kInk, &kBackground);
    painter.moveArea({0, 0, 100, 100}, 50, 50);
    // Coordinates far beyond any screen are cut, not overflowed.
    painter.fillRect({-2000000000, -2000000000, 2147483647, 2147483647}, kInk);
    // Left edge plus distance is -4147483647, below the range of a 32-bit int, so a plain addition
    // would overflow.
    painter.moveArea({-2000000000, 0, 2147483647, 5}, -2147483647, 0);
    painter.text({2147483600, 0}, U"W", systemFont(), kBackground, &kBackground);
    EXPECT_EQ(picture(bitmap), Rows(6, "########"));
}

TEST(Painter, MoveAreaMovesPixelsAndLeavesWhatItUncovers)
{
    struct Case {
        int dx, dy;
    };
    // Both signs are tried because the area overlaps its landing place, and the copying order that
    // suits a move right spoils a move left. A move of 20 lands wholly outside the 12 columns and
    // changes nothing.
    for (const Case c : {Case{-3, 0}, Case{3, 0}, Case{0, -2}, Case{0, 2}, Case{2, -1}, Case{-2, 2},
                         Case{20, 0}}) {
        Bitmap bitmap = numbered(12, 9);
        const Bitmap before = bitmap;
        const Rect area{2, 1, 10, 8};
        Painter(bitmap, {0, 0}, Region(bitmap.bounds())).moveArea(area, c.dx, c.dy);
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 12; ++x) {
                // A pixel is overwritten when it lies where the area landed, from the pixel
                // the move brought there; everything else stays as it was.
                const Point from{x - c.dx, y - c.dy};
                // With dx = 3, (5, 1) takes 15 from (2, 1), while (2, 1) would come from (-1, 1),
                // outside the area, and so keeps its own 15.
                const Pixel expected =
                    area.contains(from) ? before.at(from.x, from.y) : before.at(x, y);
                ASSERT_EQ(bitmap.at(x, y), expected)
                    << c.dx << "," << c.dy << " at " << x << ", " << y;
            }
        }
    }
}

TEST(Painter, TextSitsWithItsTopLeftAtThePoint)
{
    const Font& font = systemFont();
    Bitmap bitmap(40, 30);
    Painter painter(bitmap, {0, 0}, Region(bitmap.bounds()));
    painter.text({5, 7}, U"Hg", font, kInk, nullptr);
    // H's stem starts at the cap line, g's tail reaches under the baseline: together they span
    // the cell from the capital's top to the descender, all inside the two cells.
    Rect ink{40, 30, 0, 0};
    // The box starts inside out, so the first inked pixel sets all four sides. Right and bottom
    // are one past the ink.
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            if (bitmap.at(x, y) == kInk) {
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                       std::max(ink.bottom, y + 1)};
            }
        }
    }
    EXPECT_GE(ink.left, 5);
    EXPECT_LE(ink.right, 5 + font.textWidth(U"Hg"));
    EXPECT_EQ(ink.top, 7 + 3) << "capitals start three rows down the cell";
    EXPECT_GT(ink.bottom, 7 + font.ascent) << "the g reaches below the baseline";
    EXPECT_LE(ink.bottom, 7 + font.height);
}

TEST(Painter, OpaqueTextFillsItsAdvanceByTheFontHeight)
{
    const Font& font = dialogFont();
    // Background, ink and the bitmap's first colour all differ, so a pixel the text failed to fill
    // inside its box shows up.
    const Pixel background = rgb(0, 0, 0);
    Bitmap bitmap(60, 20, rgb(9, 9, 9));
    Painter painter(bitmap, {0, 0}, Region(bitmap.bounds()));
    painter.text({3, 2}, U"Add", font, kInk, &background);
    const Rect box = Rect::fromSize(3, 2, font.textWidth(U"Add"), font.height);
    int ink = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 60; ++x) {
            const Pixel p = bitmap.at(x, y);
            if (box.contains({x, y})) {
                ASSERT_TRUE(p == background || p == kInk) << x << ", " << y;
                ink += p == kInk;
            } else {
                ASSERT_EQ(p, rgb(9, 9, 9)) << x << ", " << y;
            }
        }
    }
    EXPECT_GT(ink, 20);
}

TEST(Painter, ImagesDrawOnlyTheirOpaquePixels)
{
    Bitmap bitmap(6, 6, kBackground);
    Painter(bitmap, {0, 0}, Region(bitmap.bounds())).drawImage(checkerImage(), {1, 1});
    EXPECT_EQ(picture(bitmap, kBackground),
              (Rows{"......", ".#.#..", "..#.#.", ".#.#..", "..#.#.", "......"}));
}

} // namespace
} // namespace desk
