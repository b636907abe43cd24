// The pointer: WM_SETCURSOR and the class pointer, the frame's sizing pointers, SetCursorPos.

#include <algorithm>

#include <gtest/gtest.h>

#include "desk/desk.h"
#include "desk/pointer.h"
#include "desk/screen.h"
#include "tests/desk/framed_program.h"
#include "tests/dump_tree.h"

using frames::Program;
using Log = std::vector<std::string>;

namespace {
bool has(const Log& log, const std::string& entry)
{
    return std::find(log.begin(), log.end(), entry) != log.end();
}
// The pointer's shape as the dump gives it: a resource's number, or a name of the desk's own.
dump_test::Json shapeIn(const std::string& dump)
{
    return dump_test::parse(dump).at("pointer").at("shape");
}
} // namespace

TEST(Pointer, TheWindowUnderThePointerIsAskedAndAClassWithoutOneKeepsTheLastShape)
{
    frames::Options options;
    // With no class pointer, nothing but the handler below picks a shape over the client.
    options.classArrow = false;
    options.handler = [](HWND window, UINT message, WPARAM, LPARAM lParam, LRESULT& answer) {
        // Over the left half of the client the window sets its own pointer.
        if (message != WM_SETCURSOR || LOWORD(lParam) != HTCLIENT)
            return false;
        POINT p;
        GetCursorPos(&p);
        // Client x is screen x less the client's origin of 72. The move to 200 gives 128, which is
        // below 440 and sets the pointer, while 800 gives 728 and is passed on unanswered.
        ScreenToClient(window, &p);
        if (p.x >= 440)
            return false;
        SetCursor(LoadCursor(reinterpret_cast<HINSTANCE>(GetWindowLong(window, GWL_HINSTANCE)),
                             MAKEINTRESOURCE(frames::kPointer)));
        answer = TRUE;
        return true;
    };
    Program program(options);
    program.driver.move({200, 300});
    program.settle();
    EXPECT_EQ(shapeIn(program.driver.dump()), 101);
    program.driver.move({800, 300}); // the right half: no class pointer, so it stays
    program.settle();
    EXPECT_EQ(shapeIn(program.driver.dump()), 101);
    // The window spans 68 to 956 across, so one pixel in from 68 is still border and not client.
    // The handler declines it because the hit code isn't HTCLIENT, and the frame chooses the
    // shape.
    program.driver.move({68 + 1, 300}); // the left border
    // 10 is HTLEFT, the hit code for the left border.
    EXPECT_TRUE(has(program.settle(), "setcursor 10"));
    EXPECT_EQ(shapeIn(program.driver.dump()), "size-we");
    // Two pixels in from both the right and the bottom edge, the corner has to win over either
    // border, which shows as the diagonal shape.
    program.driver.move({956 - 2, 709 - 2}); // the bottom right corner
    program.settle();
    EXPECT_EQ(shapeIn(program.driver.dump()), "size-nwse");
}

TEST(Pointer, AClassArrowIsAppliedOverTheClient)
{
    Program program;
    // Starting on the border puts another shape up first, so the arrow seen later can only come
    // from the move over the client.
    program.driver.move({68 + 1, 300});
    program.settle();
    EXPECT_EQ(shapeIn(program.driver.dump()), "size-we");
    program.driver.move({400, 300});
    program.settle();
    EXPECT_EQ(shapeIn(program.driver.dump()), "arrow");
}

TEST(Pointer, SetCursorPosMovesThePointerAndTheWindowHearsAMove)
{
    Program program;
    program.ui([] { SetCursorPos(168, 259); });
    Log seen = program.settle();
    EXPECT_TRUE(has(seen, "mousemove 96,158")); // client origin 72, 101
    POINT p{};
    program.ui([&] { GetCursorPos(&p); });
    EXPECT_EQ(p.x, 168);
    EXPECT_EQ(p.y, 259);
    const dump_test::Json pointer = dump_test::parse(program.driver.dump()).at("pointer");
    EXPECT_EQ(pointer.at("x"), 168);
    EXPECT_EQ(pointer.at("y"), 259);
}

TEST(Pointer, IsShownOverTheScreenAndAMoveShowsAgainWhatItCovered)
{
    Program program;
    desk::PointerOverlay overlay;
    program.driver.move({400, 300});
    program.settle();
    program.ui([&] {
        desk::Desk& desk = desk::current();
        // The overlay has to meet the pointer at 400, 300 before the move, or it couldn't report
        // that place as one to be drawn again.
        overlay.takeDirty(desk);
        desk::Bitmap shown(30, 40);
        // The copied area starts at 390, 290, so the pointer's position of 400, 300 falls on 10,
        // 10 of the bitmap.
        overlay.copyShown(desk, {390, 290, 420, 330}, shown);
        EXPECT_EQ(shown.at(10, 10), desk::rgb(0, 0, 0)) << "the arrow's tip is on the point";
        EXPECT_EQ(shown.at(11, 12), desk::rgb(255, 255, 255));
        // Up and to the left of the tip the arrow covers nothing, so this pixel must equal the
        // screen's own at 390 + 5, 290 + 5.
        EXPECT_EQ(shown.at(5, 5), desk.screen->pixels.at(395, 295));
    });
    program.driver.move({600, 300});
    program.settle();
    program.ui([&] {
        desk::Region dirty = overlay.takeDirty(desk::current());
        EXPECT_TRUE(dirty.contains({400, 300})) << "where it was";
        // This point lies 5 right of and 10 below the new position, so the area must cover the
        // arrow's body as well as its tip.
        EXPECT_TRUE(dirty.contains({605, 310})) << "where it is";
    });
}
