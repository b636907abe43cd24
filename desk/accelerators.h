#pragma once
// Accelerators: keys that stand for commands whatever window has the focus. A facade reads
// its platform's table into these entries and asks whether a key message matches one.

#include "desk/keys.h"
#include "desk/window.h"

namespace desk {

struct Desk;

struct Accelerator {
    bool virtualKey = true;  // a key press; otherwise a typed character
    Key key = Key::None;     // a key press's key
    char32_t character = 0;  // a typed character, compared exactly
    Modifiers modifiers = 0; // Shift, Control and Alt as they must be held with a key press;
                             // Control and Alt for a character (its case is its Shift)
    int command = 0;
};

// Whether `message` (KeyDown or SysKeyDown for a key, Char or SysChar for a character) is
// the entry's, with `held` the modifiers down at the time.
bool acceleratorMatches(const Accelerator& entry, const Message& message, Modifiers held);

// While a menu, a dialog or a message box runs its own loop the keys are its own, and no
// accelerator acts.
bool acceleratorsAct(const Desk& desk);

} // namespace desk
