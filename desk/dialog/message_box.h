#pragma once
// The message box: a modal window over its owner (or the middle of the screen) with a
// caption, an icon, the text wrapped to a comfortable width and an OK button. The owner is
// disabled while it is open. It runs its own loop, which hands every message to the filters
// as a dialog's loop does (FilterContext::Dialog), so a driver works in it as in any other.

#include <string>
#include <string_view>

#include "desk/desk.h"

namespace desk {

enum class BoxIcon : std::uint8_t { None, Error, Warning, Information, Question };

// Returns 1 when closed with OK (Enter, Space, Escape, a click on OK, Close), 0 when the
// program was told to quit meanwhile or the box went with its owner.
int runMessageBox(Desk& desk, WindowId owner, std::string_view text, std::string_view caption,
                  BoxIcon icon);

// The text of an open message box, for those who look at the desk; null for other windows.
const std::string* messageBoxText(const Desk& desk, WindowId window);

} // namespace desk
