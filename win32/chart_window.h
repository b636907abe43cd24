#pragma once
// The main window of the Windows programs: its procedure, and its start, layout and end.

#include "desk/winapi/windows.h"

namespace win32 {

LRESULT CALLBACK chartWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace win32
