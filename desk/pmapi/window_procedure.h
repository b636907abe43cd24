#pragma once
// The bridge between the desk and a PM program's window procedures: the desk calls every
// window of a class from WinRegisterClass through it, and the program's own sends go straight
// to its procedure. Windows of the desk's own (the frame, the menu, controls) hear PM
// messages in desk terms.

#include "desk/pmapi/os2.h"
#include "desk/window.h"

namespace desk {
struct Desk;
}

namespace desk::pmapi {

// The desk-side procedure of every class registered through WinRegisterClass.
std::intptr_t callPmProcedure(WindowId window, const Message& message);

// Sends a PM message to a window, whatever kind of procedure it has.
MRESULT sendPm(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);

// Whether the window's procedure is a PM program's.
bool hasPmProcedure(const Desk& desk, WindowId window);

} // namespace desk::pmapi
