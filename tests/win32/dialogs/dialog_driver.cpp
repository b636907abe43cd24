/*
 * Drives one open dialog through simulated input and reads it back with Win32 calls run inside
 * chart.ui. The input methods wait until the desk is idle, so a reader called next sees the
 * settled state. The methods share the window handle taken in the constructor, and the readers
 * copy their results into locals before returning.
 */
#include "tests/win32/dialogs/dialog_driver.h"

#include <gtest/gtest.h>

#include "desk/desk.h"
#include "desk/dialog/message_box.h"

namespace dialogtest {

OpenDialog::OpenDialog(charttest::Chart& c, int command) : chart(c)
{
    // The window active after the command is taken as the dialog. A command that opened nothing
    // leaves the main window active and fails the expectation.
    chart.command(command);
    chart.ui([&] { dialog = GetActiveWindow(); });
    EXPECT_NE(dialog, chart.mainWindow());
}

bool OpenDialog::isOpen()
{
    bool open = false;
    chart.ui([&] { open = IsWindow(dialog); });
    return open;
}

void OpenDialog::type(const std::string& text)
{
    chart.driver.type(text);
    chart.driver.waitIdle();
}

void OpenDialog::key(desk::Key k, desk::Modifiers modifiers)
{
    chart.driver.key(k, modifiers);
    chart.driver.waitIdle();
}

void OpenDialog::click(int id)
{
    RECT r{};
    chart.ui([&] { GetWindowRect(GetDlgItem(dialog, id), &r); });
    chart.driver.click({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    chart.driver.waitIdle();
}

std::string OpenDialog::text(int id)
{
    // GetDlgItemText cuts longer text to 63 characters and the terminator.
    char buffer[64] = {};
    chart.ui([&] { GetDlgItemText(dialog, id, buffer, sizeof buffer); });
    return buffer;
}

bool OpenDialog::enabled(int id)
{
    bool on = false;
    chart.ui([&] { on = IsWindowEnabled(GetDlgItem(dialog, id)); });
    return on;
}

int OpenDialog::focus()
{
    int id = 0;
    chart.ui([&] {
        HWND f = GetFocus();
        // Only a direct child of this dialog counts, so focus in a message box over it gives 0.
        id = f && GetParent(f) == dialog ? GetDlgCtrlID(f) : 0;
    });
    return id;
}

std::vector<std::string> OpenDialog::listItems(int id)
{
    std::vector<std::string> items;
    chart.ui([&] {
        int n = int(SendDlgItemMessage(dialog, id, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            char buffer[64] = {};
            SendDlgItemMessage(dialog, id, LB_GETTEXT, WPARAM(i), LPARAM(buffer));
            items.push_back(buffer);
        }
    });
    return items;
}

std::string OpenDialog::messageBox()
{
    std::string found;
    chart.ui([&] {
        HWND active = GetActiveWindow();
        // The dialog, the main window or no active window means no box is up, and the result stays
        // empty.
        if (active == dialog || active == win32::chart().mainWindow || active == nullptr)
            return;
        desk::Desk& desk = desk::current();
        auto id = desk::WindowId(reinterpret_cast<std::uintptr_t>(active));
        if (const std::string* text = desk::messageBoxText(desk, id))
            found = desk.windows.find(id)->text + " | " + *text;
    });
    return found;
}

} // namespace dialogtest
