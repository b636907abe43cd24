// The frame: moving and sizing with the mouse, the boxes, minimising and restoring, and the
// caption's activation.

#include <algorithm>

#include <gtest/gtest.h>

#include "desk/desk.h"
#include "desk/screen.h"
#include "desk/theme/windows_theme.h"
#include "tests/desk/framed_program.h"
#include "tests/dump_tree.h"

using frames::Program;
using Log = std::vector<std::string>;

namespace {

// The main window's entry in the dump; empty when it is not there.
dump_test::Json mainEntry(Program& program)
{
    // The pointer from windowOf belongs to the parsed dump, so the entry is copied out before that
    // local goes. An absent window yields an empty object, where value() takes its fallback;
    // callers pass the opposite of what they expect, so an absent entry or key fails the check.
    const dump_test::Json dump = dump_test::parse(program.driver.dump());
    const dump_test::Json* main = dump_test::windowOf(dump, "Framed", "Framed");
    return main ? *main : dump_test::Json::object();
}

bool has(const Log& log, const std::string& entry)
{
    return std::find(log.begin(), log.end(), entry) != log.end();
}

// The window menu as it last opened, which the program below tells.
HMENU windowMenu = nullptr;
frames::Options tellingTheWindowMenu()
{
    frames::Options options;
    options.handler = [](HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT&) {
        // The high word of lParam is 1 when the popup is the window menu, so a popup of the
        // program's own menu does not overwrite the handle.
        if (message == WM_INITMENUPOPUP && HIWORD(lParam) == 1)
            windowMenu = reinterpret_cast<HMENU>(wParam);
        return false;
    };
    return options;
}
} // namespace

TEST(Frame, TheWorkingWindowHasTheClassicMetrics)
{
    Program program;
    RECT client{}, window = program.windowRect();
    POINT origin{0, 0};
    program.ui([&] {
        GetClientRect(program.window, &client);
        ClientToScreen(program.window, &origin);
    });
    EXPECT_EQ(client.right, 880);
    EXPECT_EQ(client.bottom, 604);
    EXPECT_EQ(origin.x - window.left, 4);
    // The border, then two rows of 19 above the client; later tests take the first row as the
    // title bar. With the border on the far sides too, the whole window is 888 by 650.
    EXPECT_EQ(origin.y - window.top, 4 + 19 + 19);
}

TEST(Frame, DraggingTheCaptionMovesTheWindowAndDraggingACornerSizesIt)
{
    Program program;
    // The window starts at 68,59, so this lies 10 pixels below its top edge, past the 4-pixel
    // border and inside the title bar.
    desk::Point caption{300, 59 + 10};
    program.press(caption);
    program.driver.move({caption.x + 20, caption.y + 10});
    // The release goes farther than the last move, so the result shows that the release point
    // counts too: 68 + 30 = 98 and 59 + 20 = 79.
    program.release({caption.x + 30, caption.y + 20});
    Log moved = program.settle();
    RECT r = program.windowRect();
    EXPECT_EQ(r.left, 98);
    EXPECT_EQ(r.top, 79);
    EXPECT_EQ(r.right - r.left, 888);
    // A pure move must not tell the program of a size; rfind from position 0 tests only the
    // beginning of an entry.
    EXPECT_FALSE(std::any_of(moved.begin(), moved.end(),
                             [](const std::string& e) { return e.rfind("size", 0) == 0; }));

    desk::Point corner{r.right - 2, r.bottom - 2};
    program.press(corner);
    program.driver.move({corner.x + 10, corner.y + 5});
    program.release({corner.x + 50, corner.y - 30});
    Log sized = program.settle();
    // The client follows the mouse's offset from the press: 880 + 10 and 604 + 5 at the move, then
    // 880 + 50 and 604 - 30 at the release.
    EXPECT_TRUE(has(sized, "size 0 890,609")) << "the size follows the mouse as it goes";
    EXPECT_TRUE(has(sized, "size 0 930,574"));
    r = program.windowRect();
    EXPECT_EQ(r.right - r.left, 938);
    EXPECT_EQ(r.bottom - r.top, 620);

    // Escape puts a drag back where it started.
    desk::Point left{r.left + 1, (r.top + r.bottom) / 2};
    program.press(left);
    program.driver.move({left.x - 40, left.y});
    program.driver.key(desk::Key::Escape);
    // Escape has already ended the drag, so this release 40 pixels to the left must not move the
    // edge. r still holds the rectangle from before the press.
    program.release({left.x - 40, left.y});
    program.settle();
    EXPECT_EQ(program.windowRect().left, r.left);
}

// The person may take a window partly off the screen, as on any desktop.
TEST(Frame, ADragMayTakeTheWindowPartlyOffTheScreen)
{
    Program program;
    desk::Point caption{300, 59 + 10};
    program.press(caption);
    program.driver.move({caption.x + 300, caption.y + 200});
    program.release({caption.x + 300, caption.y + 200});
    program.settle();
    RECT r = program.windowRect();
    // 59 + 200. The right edge goes from 956 to 1256 and the bottom from 709 to 909, with nothing
    // pushing the window back.
    EXPECT_EQ(r.top, 259);
    EXPECT_GT(r.right, desk::kDefaultScreenSize.width + 200);
    EXPECT_GT(r.bottom, desk::kDefaultScreenSize.height + 100);
}

TEST(Frame, MinimisingShowsATitleAtTheFootOfTheScreenAndADoubleClickRestoresIt)
{
    Program program;
    // Box centres are counted in from the right edge: border 4, gap 2, close box 16, gap 2,
    // maximise box 16, then half of the minimise box, which touches it. From 956 that gives 908.
    RECT before = program.windowRect();
    // The minimise box, left of the maximise and close boxes.
    program.driver.click({before.right - 4 - 2 - 16 - 2 - 16 - 8, before.top + 4 + 8});
    Log seen = program.settle();
    // f020 is SC_MINIMIZE in hexadecimal, and size 1 is SIZE_MINIMIZED, told with an empty client.
    EXPECT_TRUE(has(seen, "syscommand f020"));
    EXPECT_TRUE(has(seen, "size 1 0,0"));
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    RECT icon{};
    program.ui([&] {
        EXPECT_TRUE(GetWindowPlacement(program.window, &placement));
        GetWindowRect(program.window, &icon);
    });
    EXPECT_EQ(placement.showCmd, UINT(SW_SHOWMINIMIZED));
    // The normal position keeps the place to go back to, while GetWindowRect gives the small title
    // at the foot.
    EXPECT_EQ(placement.rcNormalPosition.left, before.left);
    EXPECT_GE(icon.bottom, 768 - 40);
    EXPECT_EQ(mainEntry(program).value("minimized", false), true);

    program.driver.doubleClick({icon.left + 40, (icon.top + icon.bottom) / 2});
    seen = program.settle();
    EXPECT_TRUE(has(seen, "syscommand f120"));
    EXPECT_TRUE(has(seen, "size 0 880,604"));
    RECT after = program.windowRect();
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.bottom, before.bottom);

    // ShowWindow does the same from the program.
    program.ui([&] {
        ShowWindow(program.window, SW_SHOWMINIMIZED);
        placement.length = sizeof placement;
        GetWindowPlacement(program.window, &placement);
        EXPECT_EQ(placement.showCmd, UINT(SW_SHOWMINIMIZED));
        ShowWindow(program.window, SW_RESTORE);
        GetWindowPlacement(program.window, &placement);
        EXPECT_EQ(placement.showCmd, UINT(SW_SHOWNORMAL));
    });
}

TEST(Frame, TheCloseBoxSendsCloseAndAReleaseAwayFromABoxDoesNothing)
{
    Program program;
    RECT r = program.windowRect();
    desk::Point close{r.right - 4 - 2 - 8, r.top + 4 + 8};
    program.press(close);
    // A box acts only when the button is also released over it; here the release is 100 pixels
    // away on both axes.
    program.release({close.x - 100, close.y + 100});
    EXPECT_FALSE(has(program.settle(), "close"));
    program.driver.click(close);
    program.driver.waitIdle();
    EXPECT_TRUE(program.driver.finished());
}

TEST(Frame, TheWindowMenuOffersItsCommandsFromTheKeyboard)
{
    Program program;
    // The menu opens with Restore already selected, so three Downs lead from item 0 to item 3,
    // Minimize.
    program.driver.key(desk::Key::Space, desk::kAlt);
    program.driver.key(desk::Key::Down); // Move; Restore is grayed but can be walked over
    program.driver.key(desk::Key::Down); // Size
    program.driver.key(desk::Key::Down); // Minimize
    program.driver.key(desk::Key::Enter);
    Log seen = program.settle();
    // The ids are decimal, 61728 being 0xF120, but the flags read as hexadecimal: 0x2000 for a
    // window menu, 0x80 for the highlighted item and 1 for grayed.
    EXPECT_TRUE(has(seen, "menuselect 61728 2081 other")); // SC_RESTORE, grayed
    EXPECT_TRUE(has(seen, "menuselect 61472 2080 other")); // SC_MINIMIZE
    EXPECT_TRUE(has(seen, "syscommand f020"));
    EXPECT_EQ(mainEntry(program).value("minimized", false), true);
}

TEST(Frame, ActivationFollowsAClickAndTheDumpSaysWhichWindowIsActive)
{
    Program program;
    HWND other = nullptr;
    program.ui([&] {
        other = CreateWindowEx(0, "Framed", "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 500, 500,
                               300, 200, nullptr, nullptr, nullptr, nullptr);
    });
    program.take();
    // Kept in a local for as long as otherEntry is used, which points into it.
    const dump_test::Json dump = dump_test::parse(program.driver.dump());
    const dump_test::Json* otherEntry = dump_test::windowOf(dump, "Framed", "Other");
    ASSERT_NE(otherEntry, nullptr);
    EXPECT_EQ(otherEntry->value("active", false), true);
    EXPECT_EQ(mainEntry(program).value("active", true), false);
    const desk::Bitmap& screen = program.driver.desk().screen->pixels;
    EXPECT_EQ(screen.at(300, 59 + 10), desk::rgb(128, 128, 128)) << "the inactive caption";
    EXPECT_EQ(screen.at(600, 500 + 10), desk::rgb(0, 0, 128)) << "the active one";
    program.driver.click({300, 59 + 10}); // the first window's caption
    Log seen = program.settle();
    // activate 0 is WA_INACTIVE, for the window that gives up its place; activate 2 is
    // WA_CLICKACTIVE, which tells a click from an activation by other means.
    EXPECT_TRUE(has(seen, "activate 0"));
    EXPECT_TRUE(has(seen, "activate 2"));
    EXPECT_TRUE(has(seen, "killfocus"));
    EXPECT_TRUE(has(seen, "setfocus"));
    HWND active = nullptr;
    program.ui([&] { active = GetActiveWindow(); });
    EXPECT_EQ(active, program.window);
    EXPECT_EQ(screen.at(300, 59 + 10), desk::rgb(0, 0, 128));
}

TEST(Frame, TheMaximiseBoxFillsTheScreenAndADoubleClickOnTheTitleRestoresIt)
{
    Program program;
    RECT before = program.windowRect();
    program.driver.click({before.right - 4 - 2 - 16 - 2 - 8, before.top + 4 + 8});
    Log seen = program.settle();
    EXPECT_TRUE(has(seen, "syscommand f030"));
    // The window reaches 4 pixels past the screen on every side, so the client gets the full 1024
    // across and 768 - 19 - 19 = 730 down.
    EXPECT_TRUE(has(seen, "size 2 1024,730")); // the borders lie off the screen
    EXPECT_EQ(mainEntry(program).value("maximized", false), true);

    // The top border is now above the screen, so the title bar starts at y 0 and 8 falls inside
    // it.
    program.driver.doubleClick({500, 8});
    seen = program.settle();
    EXPECT_TRUE(has(seen, "syscommand f120"));
    RECT after = program.windowRect();
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.right, before.right);
}

TEST(Frame, MoveFromTheWindowMenuFollowsTheArrowKeysUntilEnter)
{
    Program program;
    program.driver.key(desk::Key::Space, desk::kAlt);
    program.driver.key(desk::Key::Down); // Move
    program.driver.key(desk::Key::Enter);
    program.settle();
    // The arrows move the window only once Enter has chosen Move; each press shifts it by 8
    // pixels, and the last Enter ends the move.
    program.driver.key(desk::Key::Right);
    program.driver.key(desk::Key::Right);
    program.driver.key(desk::Key::Down);
    program.driver.key(desk::Key::Enter);
    Log seen = program.settle();
    // WM_MOVE tells the client's origin and not the window's corner: 68 + 16 + 4 = 88 and 59 + 8 +
    // 42 = 109.
    EXPECT_TRUE(has(seen, "move 88,109"));
    RECT r = program.windowRect();
    EXPECT_EQ(r.left, 68 + 16);
    EXPECT_EQ(r.top, 59 + 8);
}

TEST(Frame, TheIconOpensTheWindowMenuWhoseCloseEndsTheProgram)
{
    // The handle outlives the Program that told it; one left by an earlier test would let the
    // check below pass without a menu.
    windowMenu = nullptr;
    Program program(tellingTheWindowMenu());
    RECT r = program.windowRect();
    program.driver.click({r.left + 4 + 8, r.top + 4 + 8});
    program.settle();
    ASSERT_NE(windowMenu, nullptr);
    // Item 6 is Close: Restore, Move, Size, Minimize, Maximize and a separator take 0 to 5.
    RECT close = program.menuItem(windowMenu, 6);
    EXPECT_GT(close.top, r.top + 4 + 19) << "below the title bar";
    program.driver.click(Program::centre(close));
    program.driver.waitIdle();
    EXPECT_TRUE(program.driver.finished());
}

TEST(Frame, ARightClickOnTheTitleBarOpensTheWindowMenuWhereItWasClicked)
{
    windowMenu = nullptr;
    Program program(tellingTheWindowMenu());
    RECT r = program.windowRect();
    // In the client area a right click is the program's: no menu.
    program.driver.click({r.left + 200, r.top + 200}, desk::MouseButton::Right);
    program.settle();
    EXPECT_EQ(windowMenu, nullptr);

    const desk::Point at{r.left + 300, r.top + 4 + 9};
    program.driver.click(at, desk::MouseButton::Right);
    program.settle();
    ASSERT_NE(windowMenu, nullptr);
    // The open menu runs a message loop of its own, so the count is 1 while it is up and 0 again
    // once Escape has closed it.
    EXPECT_EQ(program.driver.desk().nestedLoops, 1);
    RECT first = program.menuItem(windowMenu, 0), close = program.menuItem(windowMenu, 6);
    EXPECT_GE(first.left, at.x);
    EXPECT_LE(first.left, at.x + 4);
    EXPECT_GE(first.top, at.y);
    EXPECT_LE(first.top, at.y + 4);
    // Nothing is chosen yet: Escape closes it, and it opens again.
    program.driver.key(desk::Key::Escape);
    program.settle();
    EXPECT_EQ(program.driver.desk().nestedLoops, 0);
    program.driver.click(at, desk::MouseButton::Right);
    program.settle();
    // close was measured at the first opening and still holds, because the second click is at the
    // same point.
    program.driver.click(Program::centre(close));
    program.driver.waitIdle();
    EXPECT_TRUE(program.driver.finished());
}

TEST(Frame, ADoubleClickOnTheIconClosesTheWindow)
{
    Program program;
    RECT r = program.windowRect();
    // A single click here opens the window menu, as a test above shows; the second click of the
    // pair must close the window nonetheless.
    program.driver.doubleClick({r.left + 4 + 8, r.top + 4 + 8});
    program.driver.waitIdle();
    EXPECT_TRUE(program.driver.finished());
}

TEST(Frame, F10OnAMinimisedWindowOpensItsWindowMenuWhereRestoreComesFirst)
{
    Program program;
    program.ui([&] { ShowWindow(program.window, SW_MINIMIZE); });
    program.settle();
    program.driver.key(desk::functionKey(10));
    // No Down key comes first, so the f120 below shows that Restore is selected as the menu opens.
    program.driver.key(desk::Key::Enter);
    Log seen = program.settle();
    EXPECT_TRUE(has(seen, "initmenupopup other 0 1"));
    EXPECT_TRUE(has(seen, "syscommand f120"));
    EXPECT_EQ(program.windowRect().left, 68);
}

TEST(Frame, MinimisedWindowsLineUpSideBySide)
{
    Program program;
    RECT first{}, second{};
    program.ui([&] {
        HWND other = CreateWindowEx(0, "Framed", "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 500,
                                    500, 300, 200, nullptr, nullptr, nullptr, nullptr);
        // The order settles the places: the window minimised first gets the left one.
        ShowWindow(program.window, SW_MINIMIZE);
        ShowWindow(other, SW_MINIMIZE);
        GetWindowRect(program.window, &first);
        GetWindowRect(other, &second);
    });
    EXPECT_EQ(first.top, second.top);
    EXPECT_GE(second.left, first.right);
}

TEST(Frame, ACornerOfTheSizingBorderSizesBothWaysOnItsOwnSquareOnly)
{
    // The theme is asked directly about a window made by hand, with no Program running. Its points
    // are relative to the window's corner, not the screen: the window stands at 100,100 and yet
    // 0,0 is its top left.
    desk::Window w;
    w.rect = desk::Rect::fromSize(100, 100, 200, 120);
    w.flags = desk::kCaption | desk::kSizingFrame;
    struct Case {
        desk::Point at;
        desk::HitCode hit;
    };
    using desk::HitCode;
    // The corner squares measure 4 pixels each way: 3,3 is still TopLeft while 4,1 is Top. At 200
    // by 120 the right ones begin at x 196, so 195 is Top, and the lower ones at y 116. The far
    // edge is exclusive: x 199 is the last column and 200 is Nowhere.
    const Case cases[] = {
        {{0, 0}, HitCode::TopLeft},      {{3, 3}, HitCode::TopLeft},
        {{4, 1}, HitCode::Top},          {{1, 4}, HitCode::Left},
        {{199, 0}, HitCode::TopRight},   {{195, 2}, HitCode::Top},
        {{0, 119}, HitCode::BottomLeft}, {{199, 116}, HitCode::BottomRight},
        {{100, 118}, HitCode::Bottom},   {{198, 60}, HitCode::Right},
        {{100, 10}, HitCode::Caption},   {{100, 60}, HitCode::Client},
        {{200, 60}, HitCode::Nowhere},
    };
    for (const Case& c : cases)
        EXPECT_EQ(desk::windowsTheme().hitTest(w, c.at), c.hit) << c.at.x << "," << c.at.y;
}
