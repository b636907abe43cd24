#pragma once
// The chart program with one of its modal dialogs open: typing, pressing and reading the
// dialog's fields, and the message box a dialog may show over itself.

#include <string>
#include <vector>

#include "tests/win32/chart_driver.h"

namespace dialogtest {

struct OpenDialog {
    charttest::Chart& chart;
    HWND dialog = nullptr;

    // Gives the command that opens the dialog and waits in its loop.
    OpenDialog(charttest::Chart& chart, int command);
    bool isOpen();
    void type(const std::string& text);
    void key(desk::Key key, desk::Modifiers modifiers = 0);
    void click(int id); // the control's centre
    std::string text(int id);
    bool enabled(int id);
    int focus(); // the control id of the focus, 0 when none of the dialog's has it
    std::vector<std::string> listItems(int id);
    // The caption and text of the message box over the dialog; empty when there is none.
    std::string messageBox();
};

} // namespace dialogtest
