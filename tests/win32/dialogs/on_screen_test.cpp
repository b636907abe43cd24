// On a screen smaller than the one the program's places were made for, its main window and
// its dialogs still stand wholly on it, or from its top left when larger.

#include <gtest/gtest.h>

#include "tests/on_screen.h"
#include "tests/win32/dialogs/dialog_driver.h"
#include "win32/program.h"
#include "win32/resource_ids.h"

using desk::Key;
using dialogtest::OpenDialog;
using testscreen::expectOnScreen;
using testscreen::kSmallScreens;

namespace {

desk::Rect rectOf(charttest::Chart& chart, HWND window)
{
    RECT r{};
    chart.ui([&] { GetWindowRect(window, &r); });
    return {int(r.left), int(r.top), int(r.right), int(r.bottom)};
}

struct Program {
    const char* name;
    charttest::Entry entry;
};

const Program kPrograms[] = {{"wavelore32", win32::wavelore32Main},
                             {"wavelore32-plain", win32::wavelore32PlainMain}};
const int kDialogs[] = {win32::kCmdPerson, win32::kCmdGoToDate, win32::kCmdSearch,
                        win32::kCmdAbout};

} // namespace

TEST(OnASmallScreen, TheMainWindowAndEveryDialogStandOnIt)
{
    for (const Program& program : kPrograms) {
        for (desk::Size screen : kSmallScreens) {
            SCOPED_TRACE(std::string(program.name) + " at " + std::to_string(screen.width));
            charttest::Chart chart(1996, 2, 1, program.entry, true, screen);
            expectOnScreen(rectOf(chart, chart.mainWindow()), screen);
            for (int command : kDialogs) {
                SCOPED_TRACE(command);
                OpenDialog dialog{chart, command};
                expectOnScreen(rectOf(chart, dialog.dialog), screen);
                dialog.key(Key::Escape);
                EXPECT_FALSE(dialog.isOpen());
            }
            // A message box over the go-to-date dialog: an impossible date.
            OpenDialog dialog{chart, win32::kCmdGoToDate};
            dialog.type("2");
            dialog.key(Key::Tab);
            dialog.type("30");
            dialog.type("1996");
            dialog.key(Key::Enter);
            ASSERT_FALSE(dialog.messageBox().empty());
            HWND box = nullptr;
            chart.ui([&] { box = GetActiveWindow(); });
            expectOnScreen(rectOf(chart, box), screen);
            dialog.key(Key::Enter);
            dialog.key(Key::Escape);
            EXPECT_FALSE(dialog.isOpen());
        }
    }
}
