// Top-level windows the program places are kept on the screen, whatever its size; children,
// the maximised place and the person's own drags are left where they are put.

#include <gtest/gtest.h>

#include "desk/screen.h"
#include "tests/desk/test_window.h"

using desktest::makeWindow;
using desktest::Program;

namespace {

constexpr DWORD kFramed = WS_OVERLAPPEDWINDOW;

struct Case {
    const char* what;
    desk::Size screen;
    RECT asked;    // left, top, width, height
    RECT expected; // left, top, right, bottom
};

RECT windowRect(Program& program, HWND window)
{
    RECT r{};
    program.ui([&] { GetWindowRect(window, &r); });
    return r;
}

void expectRect(const RECT& r, const RECT& expected)
{
    EXPECT_EQ(r.left, expected.left);
    EXPECT_EQ(r.top, expected.top);
    EXPECT_EQ(r.right, expected.right);
    EXPECT_EQ(r.bottom, expected.bottom);
}

const Case kCases[] = {
    {"on screen", {640, 480}, {100, 80, 300, 200}, {100, 80, 400, 280}},
    {"off the right and the foot", {640, 480}, {600, 400, 200, 150}, {440, 330, 640, 480}},
    {"off the top left", {800, 600}, {-50, -20, 200, 150}, {0, 0, 200, 150}},
    {"wider than the screen", {640, 480}, {300, 100, 1000, 200}, {0, 100, 1000, 300}},
    {"larger than the screen", {800, 600}, {112, 84, 900, 700}, {0, 0, 900, 700}},
    {"placed for 1024 x 768", {800, 600}, {212, 134, 600, 500}, {200, 100, 800, 600}},
    {"the same at 1024 x 768", {1024, 768}, {212, 134, 600, 500}, {212, 134, 812, 634}},
};

} // namespace

TEST(Placement, ATopLevelWindowIsKeptOnTheScreenWhenMadeMovedOrSized)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        HWND made = nullptr, moved = nullptr, sized = nullptr;
        const RECT& a = c.asked;
        Program program(
            [&] {
                made = makeWindow(kFramed, a.left, a.top, a.right, a.bottom);
                moved = makeWindow(kFramed, 10, 10, a.right, a.bottom);
                sized = makeWindow(kFramed, a.left, a.top, 10, 10);
            },
            false, c.screen);
        expectRect(windowRect(program, made), c.expected);
        program.ui([&] { MoveWindow(moved, a.left, a.top, a.right, a.bottom, TRUE); });
        expectRect(windowRect(program, moved), c.expected);
        // Sized where it stands, it is moved in as far as its new size needs.
        program.ui([&] {
            SetWindowPos(sized, nullptr, a.left, a.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            SetWindowPos(sized, nullptr, 0, 0, a.right, a.bottom, SWP_NOMOVE | SWP_NOZORDER);
        });
        expectRect(windowRect(program, sized), c.expected);
    }
}

TEST(Placement, ChildrenAndTheMaximisedPlaceAreLeftAsPut)
{
    HWND main = nullptr, child = nullptr;
    Program program(
        [&] {
            main = makeWindow(kFramed | WS_VISIBLE, 20, 20, 400, 300);
            child = makeWindow(WS_CHILD | WS_VISIBLE, 350, 250, 200, 100, main, 1);
        },
        false, {640, 480});
    RECT r{};
    POINT origin{0, 0};
    program.ui([&] {
        GetWindowRect(child, &r);
        ClientToScreen(main, &origin);
    });
    EXPECT_EQ(r.left - origin.x, 350);
    EXPECT_EQ(r.right - r.left, 200);
    EXPECT_GT(r.right, 400); // past its parent, which clips it

    // The frame of a maximised window lies past the screen's edges, alike on each side.
    program.ui([&] { ShowWindow(main, SW_MAXIMIZE); });
    RECT full = windowRect(program, main);
    EXPECT_EQ(full.left + full.right, 640);
    EXPECT_EQ(full.top + full.bottom, 480);
    EXPECT_LT(full.left, 0);
}
