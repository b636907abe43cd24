#pragma once
// The message box: a modal dialog over its owner (or the middle of the screen) with a
// caption, the theme's icon, the text wrapped to a comfortable width and a row of buttons (OK
// unless told otherwise), made of the widgets and run by the dialog manager's modal loop like
// any other dialog. The owner is disabled while it is open.

#include <string>
#include <string_view>
#include <vector>

#include "desk/frame_theme.h"
#include "desk/window.h"

namespace desk {

struct Desk;

// A button of the box: its text in the facade's words (with its mnemonic marker) and the
// answer it gives.
struct BoxButton {
    std::string text;
    int answer = 0;
};

// The buttons, left to right; the default one has the focus when the box opens and Enter
// presses the one with the focus. Escape and Close give `escapeAnswer`, and do nothing when it
// is 0 (a box that asks Yes or No must be answered).
struct BoxChoice {
    std::vector<BoxButton> buttons;
    std::size_t defaultButton = 0;
    int escapeAnswer = 0;
};

// The answer of the button pressed, 0 when the program was told to quit meanwhile, the box went
// with its owner or could not be made.
int runMessageBox(Desk& desk, WindowId owner, std::string_view text, std::string_view caption,
                  BoxIcon icon, const BoxChoice& choice);
// A box with OK alone: 1 when closed with OK (Enter, Space, Escape, a click on OK, Close).
int runMessageBox(Desk& desk, WindowId owner, std::string_view text, std::string_view caption,
                  BoxIcon icon);

// The text of an open message box, for those who look at the desk; null for other windows.
const std::string* messageBoxText(const Desk& desk, WindowId window);

} // namespace desk
