// The focus in the modal dialogs as a person meets it: never lost when the control that had it
// is switched off, and Alt+F4 closing a dialog as its Close does.

#include <gtest/gtest.h>

#include "tests/win32/dialogs/dialog_driver.h"
#include "win32/chart_dialog_templates.h"

using namespace win32;
using desk::Key;
using dialogtest::OpenDialog;

TEST(DialogFocus, RemoveSwitchedOffByItsOwnClickPassesTheFocusToTheNextControl)
{
    charttest::Chart chart;
    chart.addPerson("Ann Lee", 1971, 6, 3);
    OpenDialog dialog(chart, kCmdPerson);
    dialog.click(kPersonList);
    ASSERT_TRUE(dialog.enabled(kPersonRemove));
    dialog.click(kPersonRemove);
    EXPECT_FALSE(dialog.enabled(kPersonRemove));
    EXPECT_EQ(dialog.focus(), IDOK);
    // The keys still reach the dialog: Enter on the focused Close ends it.
    dialog.key(Key::Enter);
    EXPECT_FALSE(dialog.isOpen());
}

TEST(DialogFocus, AltF4ClosesEachModalDialogAsItsCloseDoes)
{
    struct Case {
        const char* name;
        int command;
    };
    const Case cases[] = {
        {"person", kCmdPerson},
        {"go to date", kCmdGoToDate},
        {"about", kCmdAbout},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        charttest::Chart chart(1996, 2, 1);
        OpenDialog dialog(chart, c.command);
        ASSERT_TRUE(dialog.isOpen());
        dialog.key(desk::functionKey(4), desk::kAlt);
        EXPECT_FALSE(dialog.isOpen());
        // The dialog only: the chart stays, on its date.
        HWND active = nullptr;
        chart.ui([&] { active = GetActiveWindow(); });
        EXPECT_EQ(active, chart.mainWindow());
        EXPECT_EQ(chart.state().currentDate.day, 1);
    }
}
