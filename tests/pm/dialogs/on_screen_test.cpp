// On a screen smaller than the one the program's places were made for, its frame and its
// dialogs still stand wholly on it, or from its top left when larger.

#include <gtest/gtest.h>

#include "desk/desk.h"
#include "pm/resource_ids.h"
#include "tests/on_screen.h"
#include "tests/pm/dialogs/dialog_driver.h"

using desk::Key;
using pmtest::OpenDialog;
using testscreen::expectOnScreen;
using testscreen::kSmallScreens;

namespace {

// The window's rectangle in the desk's coordinates, from the screen's top left.
desk::Rect deskRect(pmtest::Chart& chart, HWND window)
{
    desk::Rect r;
    chart.ui([&] {
        desk::Desk& desk = desk::current();
        r = desk.windows.screenRect(desk::WindowId(window));
    });
    return r;
}

const int kDialogs[] = {pm::kCmdPerson, pm::kCmdGoToDate, pm::kCmdSearch, pm::kCmdAbout};

} // namespace

TEST(OnASmallScreen, TheFrameAndEveryDialogStandOnIt)
{
    for (desk::Size screen : kSmallScreens) {
        SCOPED_TRACE(screen.width);
        pmtest::Chart chart(1996, 2, 1, screen);
        expectOnScreen(deskRect(chart, chart.frame()), screen);
        for (int command : kDialogs) {
            SCOPED_TRACE(command);
            OpenDialog dialog{chart, command};
            expectOnScreen(deskRect(chart, dialog.dialog), screen);
            dialog.key(Key::Escape);
            EXPECT_FALSE(dialog.isOpen());
        }
        // A message box over the go-to-date dialog: an impossible date.
        OpenDialog dialog{chart, pm::kCmdGoToDate};
        dialog.type("04311996");
        dialog.key(Key::Enter);
        ASSERT_FALSE(dialog.messageBox().empty());
        HWND box = NULLHANDLE;
        chart.ui([&] { box = WinQueryActiveWindow(HWND_DESKTOP); });
        expectOnScreen(deskRect(chart, box), screen);
        dialog.key(Key::Enter);
        dialog.key(Key::Escape);
        EXPECT_FALSE(dialog.isOpen());
    }
}

// The person may drag the frame partly off the screen; the program raising it leaves it there.
TEST(OnASmallScreen, AFrameDraggedPartlyOffStaysWhenTheProgramRaisesIt)
{
    const desk::Size screen{800, 600};
    pmtest::Chart chart(1996, 2, 1, screen);
    desk::Rect before = deskRect(chart, chart.frame());
    desk::Point title{before.left + before.width() / 2, before.top + 10};
    desk::Point to{title.x + 200, title.y + 150};
    chart.driver.press(desk::mouseEvent(desk::InputKind::ButtonDown, title));
    chart.driver.move(to);
    chart.driver.press(desk::mouseEvent(desk::InputKind::ButtonUp, to));
    chart.driver.waitIdle();
    desk::Rect dragged = deskRect(chart, chart.frame());
    ASSERT_GT(dragged.right, screen.width);
    ASSERT_GT(dragged.bottom, screen.height);
    chart.ui(
        [&] { WinSetWindowPos(chart.frame(), HWND_TOP, 0, 0, 0, 0, SWP_ZORDER | SWP_ACTIVATE); });
    EXPECT_EQ(deskRect(chart, chart.frame()), dragged);
}
