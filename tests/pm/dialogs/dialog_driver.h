#pragma once
// The PM chart program with one of its modal dialogs open: typing, pressing and reading the
// dialog's controls, and the message box a dialog may show over itself.

#include <string>
#include <vector>

#include "tests/pm/chart_driver.h"

namespace pmtest {

struct OpenDialog {
    Chart& chart;
    HWND dialog = NULLHANDLE;

    // Gives the command that opens the dialog and waits in its loop.
    OpenDialog(Chart& chart, int command);
    bool isOpen();
    void type(const std::string& text);
    void key(desk::Key key, desk::Modifiers modifiers = 0);
    void click(int id); // the control's centre
    // A control's rectangle on the screen, in the desk's coordinates.
    desk::Rect screenRect(int id);
    // A pixel of the dialog, frame included, at a point on the screen.
    desk::Pixel pixel(desk::Point onScreen);
    std::string text(int id);
    bool enabled(int id);
    int focus(); // the control id of the focus, 0 when none of the dialog's has it
    std::vector<std::string> listItems(int id);
    // The caption and text of the message box over the dialog; empty when there is none.
    std::string messageBox();
};

} // namespace pmtest
