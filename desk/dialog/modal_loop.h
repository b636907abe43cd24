#pragma once
// The loop a modal dialog runs until it ends: its owner disabled, every message offered to
// the message filters (as a dialog's) and then to the dialog manager, for this dialog or, in a
// dialect whose dialogs take their keys in any loop, for the dialog the message is for.

#include "desk/dialog/dialog.h"

namespace desk::dialog {

// Shows the dialog, runs it and destroys it; the dialog's result. The quit message ends the
// loop too and is left for the loop outside.
std::intptr_t runModal(Desk& desk, Dialog& dialog, WindowId owner);

} // namespace desk::dialog
