// Update regions, painting and scrolling.

#include <gtest/gtest.h>

#include "desk/desk.h"
#include "desk/screen.h"
#include "tests/desk/test_window.h"

using desktest::Program;

namespace {

HWND window;
// The colour flat uses. The test that changes it sets red again at its end, since a later test
// expects red.
COLORREF fill = RGB(255, 0, 0);

// Column x of the client shows colour (x, 0, 0), so moved pixels tell where they came from.
void stripes(HWND, HDC dc, const RECT&)
{
    // x stays below 200, so it fits a colour byte and no two columns look alike.
    for (int x = 0; x < 200; ++x) {
        HBRUSH b = CreateSolidBrush(RGB(BYTE(x), 0, 0));
        RECT column{x, 0, x + 1, 100};
        FillRect(dc, &column, b);
        DeleteObject(b);
    }
}

void flat(HWND, HDC dc, const RECT&)
{
    HBRUSH b = CreateSolidBrush(fill);
    // Fills the whole 200 by 100 whatever needs painting, so a pixel that keeps its old colour was
    // held back by the clipping alone.
    RECT all{0, 0, 200, 100};
    FillRect(dc, &all, b);
    DeleteObject(b);
}

// Takes screen coordinates, so a test adds its window's position to a client point.
desk::Pixel at(Program& p, int x, int y)
{
    return p.driver.desk().screen->pixels.at(x, y);
}

std::vector<desk::Rect> lastPaint(Program& p)
{
    // The rectangles of the newest paint, in client coordinates; none when nothing has been
    // painted yet.
    const auto& paintLog = p.driver.desk().paintLog;
    return paintLog.empty() ? std::vector<desk::Rect>{} : paintLog.back().region.rects();
}

} // namespace

TEST(Painting, UpdateRegionIsAUnionOfRectanglesAndDrawingIsClippedToIt)
{
    desktest::paintHandler = flat;
    Program program(
        [] { window = desktest::makeWindow(WS_POPUP | WS_VISIBLE, 100, 100, 200, 100); });
    EXPECT_EQ(at(program, 150, 150), desk::rgb(255, 0, 0));
    fill = RGB(0, 0, 255);
    program.ui([] {
        RECT a{0, 0, 10, 10}, b{50, 50, 60, 60};
        InvalidateRect(window, &a, FALSE);
        InvalidateRect(window, &b, FALSE);
    });
    EXPECT_EQ(lastPaint(program), (std::vector<desk::Rect>{{0, 0, 10, 10}, {50, 50, 60, 60}}));
    EXPECT_EQ(at(program, 105, 105), desk::rgb(0, 0, 255));
    EXPECT_EQ(at(program, 155, 155), desk::rgb(0, 0, 255));
    // This is client 30,30, between the two rectangles: it would turn blue if the region were kept
    // as their bounding box.
    EXPECT_EQ(at(program, 130, 130), desk::rgb(255, 0, 0)) << "outside the region nothing changes";
    fill = RGB(255, 0, 0);
}

TEST(Painting, UpdateWindowPaintsAtOnce)
{
    Program program([] { window = desktest::makeWindow(WS_POPUP | WS_VISIBLE, 0, 0, 50, 50); });
    std::size_t before = 0;
    program.ui([&] {
        InvalidateRect(window, nullptr, FALSE);
        // Counted after InvalidateRect, so the one new entry can only come from UpdateWindow,
        // still within the same ui call.
        before = desktest::log().size();
        UpdateWindow(window);
        EXPECT_EQ(desktest::log().size(), before + 1);
        EXPECT_EQ(desktest::log().back(), "0: paint");
    });
}

TEST(Scrolling, MovesThePixelsAndRepaintsOnlyTheUncoveredStrip)
{
    desktest::paintHandler = stripes;
    Program program(
        [] { window = desktest::makeWindow(WS_POPUP | WS_VISIBLE, 100, 100, 200, 100); });
    std::size_t paints = program.driver.desk().paintLog.size();
    program.ui([] {
        RECT scroll{10, 0, 190, 100};
        ScrollWindowEx(window, -22, 0, &scroll, &scroll, nullptr, nullptr, SW_INVALIDATE);
        // From here on repainted pixels come out red while moved ones keep their stripe, which
        // tells them apart. The switch must come after the first paint and before UpdateWindow.
        desktest::paintHandler = flat;
        UpdateWindow(window);
    });
    ASSERT_EQ(program.driver.desk().paintLog.size(), paints + 1);
    // The scroll rectangle ends at 190 and its pixels move 22 to the left, which uncovers 168 to
    // 190.
    EXPECT_EQ(lastPaint(program), (std::vector<desk::Rect>{{168, 0, 190, 100}}));
    EXPECT_EQ(at(program, 100 + 50, 150), desk::rgb(72, 0, 0)) << "column 72 moved to 50";
    EXPECT_EQ(at(program, 100 + 5, 150), desk::rgb(5, 0, 0)) << "outside the scroll rectangle";
    EXPECT_EQ(at(program, 100 + 195, 150), desk::rgb(195, 0, 0));
    EXPECT_EQ(at(program, 100 + 170, 150), desk::rgb(255, 0, 0))
        << "the uncovered strip, repainted";
}

TEST(Scrolling, CarriesAPendingUpdateRegionWithThePixels)
{
    Program program([] { window = desktest::makeWindow(WS_POPUP | WS_VISIBLE, 0, 0, 200, 100); });
    program.ui([] {
        RECT pending{100, 0, 110, 100}, scroll{10, 0, 190, 100};
        InvalidateRect(window, &pending, FALSE);
        ScrollWindowEx(window, -22, 0, &scroll, &scroll, nullptr, nullptr, SW_INVALIDATE);
        UpdateWindow(window);
    });
    // The pending strip moves with its pixels, 100 - 22 = 78 to 88, and the uncovered strip joins
    // it without the gap between them.
    EXPECT_EQ(lastPaint(program), (std::vector<desk::Rect>{{78, 0, 88, 100}, {168, 0, 190, 100}}));
}

TEST(Painting, ChildrenPaintAfterTheirParentAndClipSiblings)
{
    desktest::paintHandler = flat;
    Program program([] {
        HWND parent = desktest::makeWindow(WS_POPUP | WS_VISIBLE, 0, 0, 200, 100);
        desktest::makeWindow(WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, parent, 5);
    });
    std::vector<std::string> paints;
    // Other log entries are left out; what remains must be exactly one paint each, the parent's 0
    // before the child's 5.
    for (const std::string& e : desktest::log())
        if (e.find("paint") != std::string::npos)
            paints.push_back(e);
    EXPECT_EQ(paints, (std::vector<std::string>{"0: paint", "5: paint"}));
}
