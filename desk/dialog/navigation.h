#pragma once
// The dialog manager's keyboard: Tab and Shift+Tab over the tab stops, the arrow keys within
// a group, Enter for the default button, Esc for Cancel, and the mnemonics.

#include "desk/dialog/dialog_state.h"
#include "desk/message.h"

namespace desk {
struct Desk;
}

namespace desk::dialog {

// The next (or previous) control that takes the focus by Tab, from `from`, round the end.
WindowId nextTabItem(Desk& desk, const Dialog& dialog, WindowId from, bool previous);
// The next (or previous) control of the group `from` is in, round the group's end.
WindowId nextGroupItem(Desk& desk, const Dialog& dialog, WindowId from, bool previous);
// The id Enter chooses: the default push button's, or OK's.
int defaultId(Desk& desk, const Dialog& dialog);

// Gives a control the focus as the keyboard does: an edit reached so has its text selected.
void focusItem(Desk& desk, WindowId control);
// The focus to the first tab stop, as when a dialog opens.
void focusFirst(Desk& desk, Dialog& dialog);

// Takes a message the dialog's keyboard acts on, or translates and dispatches any other
// message for the dialog and its controls. False when the message is not the dialog's.
bool dialogMessage(Desk& desk, Dialog& dialog, const Message& m);

} // namespace desk::dialog
