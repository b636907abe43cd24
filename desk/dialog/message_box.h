#pragma once
// The message box: a modal dialog over its owner (or the middle of the screen) with a
// caption, the theme's icon, the text wrapped to a comfortable width and an OK button, made of
// the widgets and run by the dialog manager's modal loop like any other dialog. The owner is
// disabled while it is open.

#include <string>
#include <string_view>

#include "desk/desk.h"
#include "desk/frame_theme.h"

namespace desk {

// Returns 1 when closed with OK (Enter, Space, Escape, a click on OK, Close), 0 when the
// program was told to quit meanwhile or the box went with its owner.
int runMessageBox(Desk& desk, WindowId owner, std::string_view text, std::string_view caption,
                  BoxIcon icon);

// The text of an open message box, for those who look at the desk; null for other windows.
const std::string* messageBoxText(const Desk& desk, WindowId window);

} // namespace desk
