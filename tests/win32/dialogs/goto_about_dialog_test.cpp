// The go-to-date dialog and the About box, through the chart's commands.

#include <gtest/gtest.h>

#include "desk/desk.h"
#include "desk/multimedia/sounds.h"
#include "desk/screen.h"
#include "tests/win32/dialogs/dialog_driver.h"
#include "win32/chart_dialog_templates.h"

using namespace win32;
using desk::Key;
using dialogtest::OpenDialog;

// Two digits fill the month and the day, and each time the focus moves on by itself. The year
// keeps the focus after its four digits, and OK is enabled by then. 25 December 1996 was a
// Wednesday, which is weekday 3 counting from Sunday as 0.
TEST(GoToDateDialog, TypedDateBecomesTheCurrentDateOnOk)
{
    charttest::Chart chart(1996, 2, 1);
    OpenDialog dialog{chart, kCmdGoToDate};
    EXPECT_EQ(dialog.focus(), kGoToMonth);
    EXPECT_FALSE(dialog.enabled(IDOK));
    dialog.type("12");
    EXPECT_EQ(dialog.focus(), kGoToDay);
    dialog.type("25");
    EXPECT_EQ(dialog.focus(), kGoToYear);
    dialog.type("1996");
    EXPECT_EQ(dialog.focus(), kGoToYear);
    EXPECT_TRUE(dialog.enabled(IDOK));
    // Cleared just before Enter, so that a record found later must come from accepting the date.
    chart.driver.desk().paintLog.clear();
    dialog.key(Key::Enter);
    EXPECT_FALSE(dialog.isOpen());
    core::CalendarDate d = chart.state().currentDate;
    EXPECT_EQ(d.day, 25);
    EXPECT_EQ(d.month, 12);
    EXPECT_EQ(d.year, 1996);
    EXPECT_EQ(d.weekday, 3);
    EXPECT_FALSE(chart.driver.desk().paintLog.empty());
}

TEST(GoToDateDialog, AnImpossibleDateKeepsTheDialogAndCancelKeepsTheDate)
{
    charttest::Chart chart(1996, 2, 1);
    OpenDialog dialog{chart, kCmdGoToDate};
    dialog.type("2");
    // A single digit does not fill the month field, so Tab has to move the focus; the two digits
    // of 30 then move it on to the year.
    dialog.key(Key::Tab);
    dialog.type("30");
    dialog.type("1996");
    dialog.key(Key::Enter);
    EXPECT_EQ(dialog.messageBox(), "Wavelore - Wrong date | Invalid date, please try again.");
    // This Enter goes to the message box. The dialog under it stays open with the focus back on
    // the month.
    dialog.key(Key::Enter);
    EXPECT_TRUE(dialog.isOpen());
    EXPECT_EQ(dialog.focus(), kGoToMonth);
    dialog.click(IDCANCEL);
    EXPECT_FALSE(dialog.isOpen());
    core::CalendarDate d = chart.state().currentDate;
    EXPECT_EQ(d.day, 1);
    EXPECT_EQ(d.month, 2);
    EXPECT_EQ(d.year, 1996);
}

TEST(GoToDateDialog, OpensWithEmptyFieldsEveryTime)
{
    charttest::Chart chart;
    {
        // The first dialog is cancelled with a digit in its month field, so the second one would
        // show any text carried over.
        OpenDialog dialog{chart, kCmdGoToDate};
        dialog.type("1");
        dialog.key(Key::Escape);
        EXPECT_FALSE(dialog.isOpen());
    }
    OpenDialog dialog{chart, kCmdGoToDate};
    for (int id : {kGoToMonth, kGoToDay, kGoToYear})
        EXPECT_EQ(dialog.text(id), "");
    EXPECT_FALSE(dialog.enabled(IDOK));
}

TEST(AboutDialog, SitsOffTheOwnersClientAreaOnLightBlueAndEscStopsItsSound)
{
    charttest::Chart chart;
    OpenDialog dialog{chart, kCmdAbout};
    desk::Desk& desk = chart.driver.desk();
    EXPECT_EQ(desk::soundRequests(desk).back().file, "chimes.wav");
    EXPECT_TRUE(desk::soundRequests(desk).back().flags.noDefault);
    // 88, 48 dialog units of the 11-point face from the client area's top left.
    const desk::Font& font = desk::serifFont();
    POINT origin{0, 0};
    RECT frame{};
    HWND main = chart.mainWindow();
    chart.ui([&] {
        ClientToScreen(main, &origin);
        GetWindowRect(dialog.dialog, &frame);
    });
    // A horizontal dialog unit is a quarter of the average character width and a vertical one an
    // eighth of the height. Multiplying before dividing keeps the fraction until the end: an
    // average width of 7 would give 88 * 7 / 4 = 154 pixels.
    EXPECT_EQ(frame.left, origin.x + 88 * font.averageWidth / 4);
    EXPECT_EQ(frame.top, origin.y + 48 * font.height / 8);
    // The dialog's own background, inside its client area, is the light blue.
    POINT inside{2, 2};
    // The pixel is read from the screen, so the client point has to be turned into screen
    // coordinates first.
    chart.ui([&] { ClientToScreen(dialog.dialog, &inside); });
    EXPECT_EQ(desk.screen->pixels.at(inside.x, inside.y), desk::rgb(166, 202, 240));
    // Icon 103 twice, each static taking the icon's size.
    int icons = 0;
    for (desk::WindowId child :
         desk.windows.find(desk::WindowId(reinterpret_cast<std::uintptr_t>(dialog.dialog)))
             ->children) {
        const desk::Window* w = desk.windows.find(child);
        // The type is a value within the masked bits and not a flag of its own, so it is compared
        // only after masking.
        if ((w->dialectStyle & SS_TYPEMASK) == SS_ICON && w->rect.width() == 32 &&
            w->rect.height() == 32)
            ++icons;
    }
    EXPECT_EQ(icons, 2);
    // Counted while the dialog is still open, so that closing it must lower the total by exactly
    // one.
    std::size_t objects = desk.gdi.count();
    dialog.key(Key::Escape);
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_TRUE(desk::soundRequests(desk).back().stop);
    EXPECT_EQ(desk.gdi.count(), objects - 1); // the brush went with it
}
