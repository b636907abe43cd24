#pragma once
// The bridge between the desk and a program's window procedure: the desk calls every window
// of a registered class through it, and the program's own sends go straight to its procedure.

#include "desk/winapi/windows.h"
#include "desk/window.h"

namespace desk {
struct Desk;
}

namespace desk::winapi {

// The desk-side procedure of every class registered through RegisterClass.
std::intptr_t callProgramProcedure(WindowId window, const Message& message);

// Sends a Win32 message to a window, whatever kind of procedure it has.
LRESULT sendWin32(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace desk::winapi
