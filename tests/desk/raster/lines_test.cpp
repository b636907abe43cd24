#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "desk/raster/dash.h"
#include "desk/raster/painter.h"
#include "desk/raster/stroke.h"
#include "tests/desk/raster/picture.h"

namespace desk {
namespace {

using test::kInk;
using test::picture;
using Rows = std::vector<std::string>;

const Pen kCosmetic{PenKind::Cosmetic, LineStyle::Solid, 1, kInk};

Pen geometric(int width, LineStyle style = LineStyle::Solid)
{
    return {PenKind::Geometric, style, width, kInk};
}

Rows drawn(int width, int height, auto draw)
{
    Bitmap bitmap(width, height);
    Painter painter(bitmap, {0, 0}, Region(bitmap.bounds()));
    draw(painter);
    return picture(bitmap);
}

std::set<std::pair<int, int>> inked(const Bitmap& bitmap)
{
    std::set<std::pair<int, int>> points;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if (bitmap.at(x, y) != 0) {
                points.insert({x, y});
            }
        }
    }
    return points;
}

struct LineCase {
    const char* name;
    Point from;
    Point to;
    Rows expected;
};

TEST(CosmeticLine, PixelsInEveryOctantLeaveOutTheLastPoint)
{
    const LineCase cases[] = {
        {"shallow right", {0, 0}, {5, 2}, {"##....", "..##..", "....#."}},
        {"shallow left", {5, 2}, {0, 0}, {".#....", "..##..", "....##"}},
        {"steep down", {0, 0}, {2, 5}, {"#..", "#..", ".#.", ".#.", "..#", "..."}},
        {"steep up", {2, 5}, {0, 0}, {"...", "#..", ".#.", ".#.", "..#", "..#"}},
        {"diagonal", {3, 0}, {0, 3}, {"...#", "..#.", ".#..", "...."}},
        {"horizontal", {0, 0}, {4, 0}, {"####."}},
        {"vertical up", {0, 3}, {0, 0}, {".", "#", "#", "#"}},
        {"one point", {1, 1}, {1, 1}, {"...", "...", "..."}},
    };
    for (const LineCase& c : cases) {
        const int w = int(c.expected.front().size());
        const int h = int(c.expected.size());
        EXPECT_EQ(drawn(w, h, [&](Painter& p) { p.line(c.from, c.to, kCosmetic); }), c.expected)
            << c.name;
    }
}

TEST(CosmeticLine, APenThatAsksForTheLastPointDrawsBothEnds)
{
    Pen ends = kCosmetic;
    ends.lastPoint = true;
    EXPECT_EQ(drawn(6, 3,
                    [&](Painter& p) {
                        p.line({0, 0}, {5, 2}, ends);
                    }),
              (Rows{"##....", "..##..", "....##"}));
    EXPECT_EQ(drawn(3, 3,
                    [&](Painter& p) {
                        p.line({1, 1}, {1, 1}, ends);
                    }),
              (Rows{"...", ".#.", "..."}));
    // A polyline's corners are drawn once and its last point at the end; a dotted pen's last
    // point follows the pattern (on after an even number of steps, off after an odd one).
    const Point path[] = {{0, 0}, {3, 0}, {3, 2}};
    EXPECT_EQ(drawn(4, 3, [&](Painter& p) { p.polyline(path, ends); }),
              (Rows{"####", "...#", "...#"}));
    Pen dotted = ends;
    dotted.style = LineStyle::Dot;
    EXPECT_EQ(drawn(5, 1, [&](Painter& p) { p.line({0, 0}, {4, 0}, dotted); }), Rows{"#.#.#"});
    EXPECT_EQ(drawn(4, 1, [&](Painter& p) { p.line({0, 0}, {3, 0}, dotted); }), Rows{"#.#."});
}

TEST(CosmeticLine, CoversTheSamePixelsFromEitherEnd)
{
    for (int x = -6; x <= 6; ++x) {
        for (int y = -6; y <= 6; ++y) {
            const Point a{7, 7};
            const Point b{7 + x, 7 + y};
            Bitmap forward(15, 15);
            Bitmap backward(15, 15);
            Painter pf(forward, {0, 0}, Region(forward.bounds()));
            Painter pb(backward, {0, 0}, Region(backward.bounds()));
            pf.line(a, b, kCosmetic);
            pf.line(b, {b.x + 1, b.y}, kCosmetic); // the left-out end
            pb.line(b, a, kCosmetic);
            pb.line(a, {a.x + 1, a.y}, kCosmetic);
            ASSERT_EQ(inked(forward), inked(backward)) << x << ", " << y;
        }
    }
}

TEST(CosmeticLine, DotsAlternateAndKeepTheirPhaseAlongAPath)
{
    const Pen dotted{PenKind::Cosmetic, LineStyle::Dot, 0, kInk};
    EXPECT_EQ(drawn(11, 1,
                    [&](Painter& p) {
                        p.line({0, 0}, {10, 0}, dotted);
                    }),
              Rows{"#.#.#.#.#.."});
    // Three pixels, then the next segment goes on with its fourth: one pattern, not two.
    EXPECT_EQ(drawn(10, 4,
                    [&](Painter& p) {
                        const Point points[] = {{0, 0}, {3, 0}, {3, 3}, {0, 3}};
                        p.polyline(points, dotted);
                    }),
              (Rows{"#.#.......", "...#......", "..........", ".#.#......"}));
    DashState dash;
    Bitmap bitmap(8, 1);
    Painter painter(bitmap, {0, 0}, Region(bitmap.bounds()));
    painter.line({0, 0}, {3, 0}, dotted, dash);
    painter.line({3, 0}, {8, 0}, dotted, dash);
    EXPECT_EQ(picture(bitmap), Rows{"#.#.#.#."});
}

TEST(CosmeticLine, StylesRepeatTheirPatterns)
{
    struct Case {
        LineStyle style;
        std::string period; // one repeat, from the first pixel
    };
    const Case cases[] = {
        {LineStyle::Dash, std::string(18, '#') + std::string(6, '.')},
        {LineStyle::DashDot, "#########......###......"},
        {LineStyle::DashDotDot, "#########...###...###..."},
        {LineStyle::ShortDash, "######..."},
        {LineStyle::LongDash, "############...."},
        {LineStyle::DoubleDot, "#.#....."},
    };
    for (const Case& c : cases) {
        const std::string row = drawn(60, 1, [&](Painter& p) {
            p.line({0, 0}, {60, 0}, Pen{PenKind::Cosmetic, c.style, 1, kInk});
        })[0];
        std::string expected;
        while (expected.size() < 60) {
            expected += c.period;
        }
        EXPECT_EQ(row, expected.substr(0, 60)) << int(c.style);
    }
}

TEST(CosmeticLine, LevelAndUprightLinesCoverThePixelsTheirStepsCover)
{
    // Level and upright lines are stored a piece of the clip and a period of their pattern at
    // a time. Each must give exactly what its steps give one by one: step k lands k pixels from
    // the start, is on where the pattern is on at (phase + k), and shows where the clip holds
    // it; so does the last point when the pen asks for it. Every style, both ways along both
    // axes, from every place in its pattern, under a rectangle and under clips of several
    // rectangles, with a painter whose origin is not the target's.
    const LineStyle styles[] = {LineStyle::Solid,    LineStyle::Dash,       LineStyle::Dot,
                                LineStyle::DashDot,  LineStyle::DashDotDot, LineStyle::ShortDash,
                                LineStyle::LongDash, LineStyle::DoubleDot};
    const std::pair<Point, Point> lines[] = {
        {{0, 5}, {59, 5}},     {{59, 7}, {0, 7}},    {{10, 0}, {10, 44}},  {{12, 44}, {12, 0}},
        {{5, 9}, {40, 9}},     {{20, 38}, {20, 4}},  {{26, 14}, {26, 30}}, {{44, 20}, {8, 20}},
        {{-90, 12}, {90, 12}}, {{30, -70}, {30, 70}}};
    Region holes(Rect{3, 2, 57, 41});
    holes.subtract(Rect{3, 2, 4, 3});
    holes.subtract(Rect{15, 11, 33, 24}); // a hole in the middle
    holes.subtract(Rect{40, 2, 57, 10});  // a notch at the top right
    holes.subtract(Rect{9, 30, 11, 41});  // columns cut at the foot
    Region columns(Rect{0, 0, 8, 45});
    columns.unite(Rect{10, 0, 13, 45});
    columns.unite(Rect{19, 0, 40, 45});
    const struct {
        const char* name;
        Region clip;
        Point origin;
    } clips[] = {{"rectangle", Region(Rect{3, 2, 57, 41}), {0, 0}},
                 {"holes", holes, {0, 0}},
                 {"columns", columns, {0, 0}},
                 {"holes, moved origin", holes, {-4, 3}}};
    for (const auto& c : clips) {
        for (LineStyle style : styles) {
            const PixelPattern pattern = cosmeticPixels(style);
            for (int phase = 0; phase < 24; ++phase) {
                for (const auto& [from, to] : lines) {
                    Pen pen = kCosmetic;
                    pen.style = style;
                    pen.lastPoint = phase % 2 == 0;
                    Bitmap drawn(60, 45);
                    DashState dash{phase};
                    Painter(drawn, c.origin, c.clip).line(from, to, pen, dash);

                    Bitmap stepped(60, 45);
                    const int dx = to.x > from.x ? 1 : to.x < from.x ? -1 : 0;
                    const int dy = to.y > from.y ? 1 : to.y < from.y ? -1 : 0;
                    const int n = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
                    auto on = [&](int k) {
                        return !pattern.period || pattern.on[(phase + k) % pattern.period];
                    };
                    for (int k = 0; k <= n; ++k) {
                        const Point at{from.x + dx * k + c.origin.x, from.y + dy * k + c.origin.y};
                        if ((k < n || pen.lastPoint) && on(k) && c.clip.contains(at) &&
                            stepped.bounds().contains(at)) {
                            stepped.set(at.x, at.y, kInk);
                        }
                    }
                    ASSERT_EQ(picture(drawn), picture(stepped))
                        << c.name << ", style " << int(style) << " phase " << phase << " from "
                        << from.x << "," << from.y << " to " << to.x << "," << to.y;
                    ASSERT_EQ(dash.position, pattern.period ? (phase + n) % pattern.period : phase);
                }
            }
        }
    }
}

TEST(GeometricLine, EvenWidthsCoverTheirColumnsAroundTheCorner)
{
    // Width 2 runs along pixel corners: x - 1 and x, y - 1 down to the end point.
    EXPECT_EQ(drawn(6, 7,
                    [&](Painter& p) {
                        p.line({3, 1}, {3, 5}, geometric(2));
                    }),
              (Rows{"..##..", "..##..", "..##..", "..##..", "..##..", "..##..", "......"}));
    EXPECT_EQ(drawn(7, 3,
                    [&](Painter& p) {
                        p.line({1, 1}, {5, 1}, geometric(2));
                    }),
              (Rows{"######.", "######.", "......."}));
}

TEST(GeometricLine, WidthsOneToThreeCoverThatManyColumns)
{
    for (int width = 1; width <= 3; ++width) {
        Bitmap bitmap(9, 12);
        Painter painter(bitmap, {0, 0}, Region(bitmap.bounds()));
        painter.line({4, 3}, {4, 8}, geometric(width));
        const std::string middle = picture(bitmap)[5];
        EXPECT_EQ(std::count(middle.begin(), middle.end(), '#'), width) << "width " << width;
    }
}

TEST(GeometricLine, CoversTheSamePixelsFromEitherEndAndAnywhere)
{
    // Short pieces come from precomputed shapes and long ones are worked out row by row; both
    // must give one stroke whichever end it starts from, and the same one wherever it lies,
    // also where the clip cuts it (compared through a clip that leaves the whole stroke in).
    for (int width = 1; width <= 5; ++width) {
        for (int x = -12; x <= 12; x += 3) {
            for (int y = -12; y <= 12; y += 2) {
                Bitmap forward(40, 40);
                Bitmap backward(40, 40);
                Bitmap moved(40, 40);
                Painter pf(forward, {0, 0}, Region(forward.bounds()));
                Painter pb(backward, {0, 0}, Region(backward.bounds()));
                Region cutClip(Rect{0, 0, 40, 40});
                cutClip.subtract(Rect{0, 0, 3, 3});
                Painter pm(moved, {-5, 3}, cutClip);
                const Point a{20, 20};
                const Point b{20 + x, 20 + y};
                pf.line(a, b, geometric(width));
                pb.line(b, a, geometric(width));
                pm.line({a.x + 5, a.y - 3}, {b.x + 5, b.y - 3}, geometric(width));
                ASSERT_EQ(inked(forward), inked(backward)) << width << ": " << x << ", " << y;
                ASSERT_EQ(inked(forward), inked(moved)) << width << ": " << x << ", " << y;
            }
        }
    }
}

TEST(GeometricLine, EndsAreRound)
{
    // A wide dot is a disc; a short wide line is a slot with rounded ends.
    EXPECT_EQ(drawn(7, 7,
                    [&](Painter& p) {
                        p.line({3, 3}, {3, 3}, geometric(5));
                    }),
              (Rows{".......", "..###..", ".#####.", ".#####.", ".#####.", "..###..", "......."}));
    EXPECT_EQ(drawn(10, 7,
                    [&](Painter& p) {
                        p.line({3, 3}, {6, 3}, geometric(5));
                    }),
              (Rows{"..........", "..######..", ".########.", ".########.", ".########.",
                    "..######..", ".........."}));
}

TEST(GeometricLine, PolylineJoinsAreRound)
{
    // The corner of a right angle is filled round, not cut off or pointed.
    EXPECT_EQ(drawn(9, 9,
                    [&](Painter& p) {
                        const Point points[] = {{2, 6}, {2, 2}, {6, 2}};
                        p.polyline(points, geometric(3));
                    }),
              (Rows{".........", ".#######.", ".#######.", ".#######.", ".###.....", ".###.....",
                    ".###.....", ".###.....", "........."}));
}

// Lengths of the runs of ink and gaps along row y, starting with the first ink.
std::vector<int> runs(const std::string& row)
{
    std::vector<int> lengths;
    std::size_t i = row.find('#');
    while (i < row.size()) {
        char c = row[i];
        std::size_t j = row.find_first_not_of(c, i);
        j = j == std::string::npos ? row.size() : j;
        lengths.push_back(int(j - i));
        i = j;
    }
    return lengths;
}

TEST(GeometricLine, DashesScaleWithTheWidth)
{
    struct Case {
        LineStyle style;
        std::vector<int> perWidth; // ink and gap lengths in widths, as seen
    };
    const Case cases[] = {
        {LineStyle::Dash, {7, 3, 7, 3}},
        {LineStyle::DashDot, {7, 3, 1, 3, 7, 3}},
        {LineStyle::DashDotDot, {7, 3, 1, 3, 1, 3, 7, 3}},
        {LineStyle::Dot, {1, 2, 1, 2}},
        {LineStyle::ShortDash, {4, 2, 4, 2}},
        {LineStyle::LongDash, {11, 3, 11, 3}},
        {LineStyle::DoubleDot, {1, 1, 1, 4, 1, 1}},
    };
    for (const Case& c : cases) {
        for (int width = 1; width <= 3; ++width) {
            Bitmap bitmap(300, 9);
            Painter painter(bitmap, {0, 0}, Region(bitmap.bounds()));
            painter.line({4, 4}, {290, 4}, geometric(width, c.style));
            std::vector<int> seen = runs(picture(bitmap)[4]);
            seen.resize(c.perWidth.size());
            std::vector<int> expected;
            for (int n : c.perWidth) {
                expected.push_back(n * width);
            }
            EXPECT_EQ(seen, expected) << "style " << int(c.style) << " width " << width;
        }
    }
}

TEST(GeometricLine, DashesRunOnAcrossTheSegmentsOfAPolyline)
{
    // The same dashes whether the line is drawn whole or as a path of short pieces.
    Bitmap whole(80, 5);
    Bitmap pieces(80, 5);
    Painter(whole, {0, 0}, Region(whole.bounds()))
        .line({2, 2}, {77, 2}, geometric(1, LineStyle::DashDot));
    std::vector<Point> points;
    for (int x = 2; x <= 77; ++x) {
        points.push_back({x, 2});
    }
    Painter(pieces, {0, 0}, Region(pieces.bounds()))
        .polyline(points, geometric(1, LineStyle::DashDot));
    EXPECT_EQ(picture(pieces), picture(whole));
}

TEST(GeometricLine, LongStrokesCoverExactlyThePixelsTheirRuleCovers)
{
    // Pieces too long for the precomputed shapes are worked out row by row, and upright ones
    // repeat the row beside the segment: each must be the pixel-by-pixel rule, caps included,
    // also where the limit cuts through it.
    struct Piece {
        Point a;
        Point b;
    };
    const Piece pieces[] = {
        {{20, 3}, {20, 37}}, {{20, 37}, {20, 3}},  {{3, 20}, {37, 20}},
        {{5, 4}, {31, 35}},  {{20, 30}, {20, 10}}, {{-6, 12}, {-6, 30}},
    };
    const Rect limits[] = {{0, 0, 40, 40}, {0, 9, 40, 31}, {17, 0, 22, 40}};
    for (const Piece& piece : pieces) {
        for (int width = 1; width <= 7; ++width) {
            for (const Rect& limit : limits) {
                const Spine spine = spineOf(piece.a.x, piece.a.y, piece.b.x, piece.b.y, width);
                std::set<std::pair<int, int>> drawn;
                strokePiece(spine, limit, [&](int y, int left, int right) {
                    for (int x = left; x < right; ++x)
                        drawn.insert({x, y});
                });
                std::set<std::pair<int, int>> rule;
                for (int y = limit.top; y < limit.bottom; ++y)
                    for (int x = limit.left; x < limit.right; ++x)
                        if (strokeCovers(spine, 2 * x + 1, 2 * y + 1))
                            rule.insert({x, y});
                ASSERT_EQ(drawn, rule) << piece.a.x << "," << piece.a.y << " to " << piece.b.x
                                       << "," << piece.b.y << " width " << width;
            }
        }
    }
}

TEST(GeometricLine, WideLevelAndUprightLinesCoverWhatTheirRuleCovers)
{
    // Under a rectangle, the rows beside an upright piece are filled as one block, and a level
    // piece is drawn row by row from the rows of a dot. Each line must still cover exactly the
    // pixels whose centres its rule takes, inside the clip: every width up to 7, both ways, ends
    // inside and beyond the clip, the clip cutting its side, a clip of several rectangles.
    const std::pair<Point, Point> lines[] = {
        {{20, 3}, {20, 37}}, {{21, 37}, {21, 3}}, {{18, -50}, {18, 90}}, {{19, 12}, {19, 13}},
        {{3, 20}, {37, 20}}, {{37, 21}, {3, 21}}, {{-50, 18}, {90, 18}}, {{12, 19}, {22, 19}}};
    Region holes(Rect{2, 2, 38, 38});
    holes.subtract(Rect{15, 15, 25, 25});
    const Region clips[] = {Region(Rect{0, 0, 40, 40}), Region(Rect{5, 9, 35, 31}),
                            Region(Rect{19, 0, 22, 40}), Region(Rect{0, 20, 40, 21}), holes};
    for (const auto& [from, to] : lines) {
        for (int width = 1; width <= 7; ++width) {
            for (const Region& clip : clips) {
                Bitmap drawn(40, 40);
                Painter(drawn, {0, 0}, clip).line(from, to, geometric(width));
                Bitmap rule(40, 40);
                const Spine spine = spineOf(from.x, from.y, to.x, to.y, width);
                for (int y = 0; y < 40; ++y)
                    for (int x = 0; x < 40; ++x)
                        if (clip.contains({x, y}) && strokeCovers(spine, 2 * x + 1, 2 * y + 1))
                            rule.set(x, y, kInk);
                ASSERT_EQ(picture(drawn), picture(rule))
                    << from.x << "," << from.y << " to " << to.x << "," << to.y << " width "
                    << width << " clip " << clip.bounds().left << "," << clip.bounds().top;
            }
        }
    }
}

TEST(Polyline, CurvesOfOneStepAColumnCoverWhatTheirPiecesCover)
{
    // Curves stepping one column right are drawn without a clip test per piece where the clip
    // is one rectangle. Each must give exactly the pixels of the same path drawn through a clip
    // of several rectangles (the whole clip but one far pixel), where every piece is tested:
    // solid and dashed, every geometric width with precomputed shapes and one beyond, steep
    // steps and breaks of the rule on the way, curves running out of the clip, and a painter
    // whose origin is not the target's. (One-pixel pens: the test after this one.)
    std::uint32_t seed = 12345;
    auto random = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % std::uint32_t(n));
    };
    const LineStyle styles[] = {LineStyle::Solid,    LineStyle::Dash,       LineStyle::Dot,
                                LineStyle::DashDot,  LineStyle::DashDotDot, LineStyle::ShortDash,
                                LineStyle::LongDash, LineStyle::DoubleDot};
    std::vector<Pen> pens;
    for (LineStyle style : styles) {
        for (int width = 1; width <= 5; ++width) {
            pens.push_back(geometric(width, style));
        }
    }
    struct Target {
        Rect clip;
        Point origin;
    };
    const Target targets[] = {
        {{0, 0, 160, 60}, {0, 0}}, {{30, 8, 130, 52}, {0, 0}}, {{70, 0, 92, 60}, {7, -4}}};
    for (int curve = 0; curve < 40; ++curve) {
        // A wave of a random period and height, with now and then a steep step, a jump of a few
        // columns or a step back.
        std::vector<Point> points;
        const double period = 20 + random(200);
        const double height = 5 + random(30);
        const double phase = random(1000) / 100.0;
        int x = random(20) - 10;
        for (int i = 0; i < 170; ++i) {
            int y = 30 + int(height * std::sin(x * 6.2832 / period + phase));
            if (random(40) == 0) {
                y += random(19) - 9;
            }
            points.push_back({x, y});
            x += random(60) == 0 ? random(5) - 1 : 1;
        }
        for (const Pen& pen : pens) {
            for (const Target& target : targets) {
                const Rect& clip = target.clip;
                Bitmap fast(160, 60);
                Bitmap tested(160, 60);
                Painter(fast, target.origin, Region(clip)).polyline(points, pen);
                Region pieces(clip);
                pieces.subtract(Rect{clip.left, clip.top, clip.left + 1, clip.top + 1});
                Painter(tested, target.origin, pieces).polyline(points, pen);
                tested.set(clip.left, clip.top, fast.at(clip.left, clip.top));
                ASSERT_EQ(picture(fast), picture(tested))
                    << "curve " << curve << " style " << int(pen.style) << " width " << pen.width
                    << " clip " << clip.left << "," << clip.top;
            }
        }
    }
}

TEST(Polyline, OnePixelCurvesCoverWhatTheirLinesCoverOneByOne)
{
    // A one-pixel polyline that steps one column right is drawn a column at a time, straight
    // into the rows. It must give exactly the pixels of its segments drawn one line after
    // another with the pattern running on, and its last point where the pen asks for it: waves
    // of every height and period, random walks with steep steps, breaks of the rule (a jump, a
    // step back, an upright piece), curves leaving the clip at every side and far out, every
    // style, and clips of one rectangle cutting the curve, several rectangles with holes, and
    // nothing at all.
    std::uint32_t seed = 2027;
    auto random = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % std::uint32_t(n));
    };
    constexpr int kWidth = 150;
    constexpr int kHeight = 70;
    Region holes(Rect{0, 0, kWidth, kHeight});
    holes.subtract(Rect{20, 10, 45, 30});
    holes.subtract(Rect{90, 0, 94, 50});
    holes.subtract(Rect{60, 40, 120, 47});
    struct Target {
        const char* name;
        Region clip;
        Point origin;
    };
    const Target targets[] = {
        {"the whole bitmap", Region(Rect{0, 0, kWidth, kHeight}), {0, 0}},
        {"a rectangle inside", Region(Rect{23, 9, 131, 57}), {0, 0}},
        {"a narrow rectangle", Region(Rect{70, 0, 74, kHeight}), {5, -3}},
        {"holes", holes, {-4, 6}},
        {"nothing", Region(), {0, 0}},
    };
    const LineStyle styles[] = {LineStyle::Solid,    LineStyle::Dash,       LineStyle::Dot,
                                LineStyle::DashDot,  LineStyle::DashDotDot, LineStyle::ShortDash,
                                LineStyle::LongDash, LineStyle::DoubleDot};
    for (int curve = 0; curve < 60; ++curve) {
        std::vector<Point> points;
        int x = random(30) - 15;
        int y = 35;
        const double period = 8 + random(300);
        const double height = 2 + random(60);
        const double phase = random(1000) / 100.0;
        const int n = 20 + random(160);
        for (int i = 0; i < n; ++i) {
            if (curve % 3 == 2) {
                y += random(2 + curve % 7) - random(2 + curve % 7); // a random walk, steep at times
            } else {
                y = 35 + int(height * std::sin(x * 6.2832 / period + phase));
            }
            if (random(50) == 0) {
                y += random(41) - 20;
            }
            points.push_back({x, y});
            const int rule = random(70);
            x += rule == 0 ? 3 : rule == 1 ? -1 : rule == 2 ? 0 : 1;
        }
        if (curve == 7) {
            points.push_back({x, 1 << 28}); // far below, and back
            points.push_back({x + 1, 20});
        }
        for (LineStyle style : styles) {
            for (bool lastPoint : {false, true}) {
                for (const Target& target : targets) {
                    Pen pen = kCosmetic;
                    pen.style = style;
                    pen.lastPoint = lastPoint;
                    Bitmap fast(kWidth, kHeight);
                    Painter(fast, target.origin, target.clip).polyline(points, pen);
                    Bitmap lines(kWidth, kHeight);
                    Painter painter(lines, target.origin, target.clip);
                    Pen segment = pen;
                    segment.lastPoint = false;
                    DashState dash;
                    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                        painter.line(points[i], points[i + 1], segment, dash);
                    }
                    painter.line(points.back(), points.back(), pen, dash);
                    ASSERT_EQ(picture(fast), picture(lines))
                        << "curve " << curve << " style " << int(style)
                        << (lastPoint ? " with its last point" : "") << " through " << target.name;
                }
            }
        }
    }
}

TEST(GeometricLine, OnePointPolylineDrawsNothing)
{
    const Point one[] = {{3, 3}};
    EXPECT_EQ(drawn(6, 6, [&](Painter& p) { p.polyline(one, geometric(3)); }), Rows(6, "......"));
}

TEST(GeometricLine, FarEndsAreClippedSafely)
{
    Bitmap bitmap(10, 10);
    {
        // A diagonal from far away still finds its pixels: x = y - 10 never meets this bitmap,
        // x = y + 0 runs through it.
        Painter painter(bitmap, {0, 0}, Region(bitmap.bounds()));
        painter.line({-2000000000, -2000000000}, {2000000000, 2000000000}, geometric(1));
        EXPECT_EQ(picture(bitmap)[3], "...#......");
        EXPECT_EQ(picture(bitmap)[9], ".........#");
        // An absurd width covers everything, and nothing overflows.
        painter.line({0, 0}, {1, 1}, geometric(2147483647));
        EXPECT_EQ(picture(bitmap), Rows(10, "##########"));
        bitmap = Bitmap(10, 10);
    }
    Painter painter(bitmap, {0, 0}, Region(bitmap.bounds()));
    painter.line({-2000000000, 5}, {2000000000, 5}, geometric(2));
    painter.line({5, -2000000000}, {5, 2000000000}, kCosmetic);
    painter.line({-2000000000, -1999999990}, {2000000000, 2000000010}, geometric(3));
    const Rows rows = picture(bitmap);
    EXPECT_EQ(rows[4], "##########");
    EXPECT_EQ(rows[5], "##########");
    EXPECT_EQ(rows[0], ".....#....");
}

} // namespace
} // namespace desk
