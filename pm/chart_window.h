#pragma once
// The main window of the PM program: its client window's procedure, and its start and end.

#include "desk/pmapi/os2.h"

namespace pm {

MRESULT EXPENTRY clientWindowProc(HWND window, ULONG message, MPARAM mp1, MPARAM mp2);

} // namespace pm
