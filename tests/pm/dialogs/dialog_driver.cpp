/*
 * Drives a dialog of the PM chart program through the desk's input and reads back what its
 * controls hold. Opening gives the chart a command and takes the window that is active afterwards
 * as the dialog; the other methods work on that stored handle. Input goes through the chart's
 * driver and then waits until the program is idle, so a test can look at the result at once.
 * Window calls run inside chart.ui, which hands their answers back through captured locals.
 */
#include "tests/pm/dialogs/dialog_driver.h"

#include <gtest/gtest.h>

#include "desk/desk.h"
#include "desk/dialog/message_box.h"

namespace pmtest {

namespace {

desk::WindowId id(HWND h)
{
    return desk::WindowId(h);
}

} // namespace

OpenDialog::OpenDialog(Chart& c, int command) : chart(c)
{
    chart.command(command);
    chart.ui([&] { dialog = WinQueryActiveWindow(HWND_DESKTOP); });
    // The frame would still be the active window if the command had opened nothing.
    EXPECT_NE(dialog, chart.frame());
}

bool OpenDialog::isOpen()
{
    bool open = false;
    chart.ui([&] { open = WinIsWindow(0, dialog); });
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

desk::Rect OpenDialog::screenRect(int control)
{
    desk::Rect r;
    chart.ui([&] {
        r = desk::current().windows.screenRect(id(WinWindowFromID(dialog, ULONG(control))));
    });
    return r;
}

void OpenDialog::click(int control)
{
    desk::Rect r = screenRect(control);
    // The middle of the rectangle: edges at 10 and 60 give 35.
    chart.driver.click({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    chart.driver.waitIdle();
}

desk::Pixel OpenDialog::pixel(desk::Point at)
{
    desk::Pixel found = 0;
    chart.ui([&] {
        desk::Desk& desk = desk::current();
        // The point is made relative to the frame's top left and then moved by the frame's offset
        // in the store that holds its pixels. With the frame at x 100 and an offset of 0, screen x
        // 130 reads column 30.
        desk::Point origin = desk.windows.storeOffset(id(dialog));
        desk::Rect frame = desk.windows.screenRect(id(dialog));
        found = desk.windows.find(id(dialog))
                    ->store.at(origin.x + at.x - frame.left, origin.y + at.y - frame.top);
    });
    return found;
}

std::string OpenDialog::text(int control)
{
    // Room for 63 characters and the closing zero; a longer text comes back cut.
    char buffer[64] = {};
    chart.ui([&] { WinQueryDlgItemText(dialog, ULONG(control), sizeof buffer, buffer); });
    return buffer;
}

bool OpenDialog::enabled(int control)
{
    bool on = false;
    chart.ui([&] { on = WinIsWindowEnabled(WinWindowFromID(dialog, ULONG(control))); });
    return on;
}

int OpenDialog::focus()
{
    int found = 0;
    chart.ui([&] {
        HWND f = WinQueryFocus(HWND_DESKTOP);
        // Only a direct child of the dialog counts, so a focus in another window gives 0.
        if (f != NULLHANDLE && WinQueryWindow(f, QW_PARENT) == dialog)
            found = desk::current().windows.find(id(f))->controlId;
    });
    return found;
}

std::vector<std::string> OpenDialog::listItems(int control)
{
    std::vector<std::string> items;
    chart.ui([&] {
        int n = SHORT1FROMMR(
            WinSendDlgItemMsg(dialog, ULONG(control), LM_QUERYITEMCOUNT, nullptr, nullptr));
        for (int i = 0; i < n; ++i) {
            char buffer[64] = {};
            WinSendDlgItemMsg(dialog, ULONG(control), LM_QUERYITEMTEXT,
                              MPFROM2SHORT(USHORT(i), sizeof buffer), MPFROMP(buffer));
            items.push_back(buffer);
        }
    });
    return items;
}

std::string OpenDialog::messageBox()
{
    std::string found;
    chart.ui([&] {
        HWND active = WinQueryActiveWindow(HWND_DESKTOP);
        if (active == dialog || active == chart.frame() || active == NULLHANDLE)
            return;
        desk::Desk& desk = desk::current();
        // An active window that is no message box has no such text, and the result stays empty.
        if (const std::string* text = desk::messageBoxText(desk, id(active)))
            found = desk.windows.find(id(active))->text + " | " + *text;
    });
    return found;
}

} // namespace pmtest
