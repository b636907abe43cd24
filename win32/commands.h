#pragma once
// Commands, moves through time and the animation.

#include "desk/winapi/windows.h"

namespace win32 {

LRESULT onCommand(HWND window, int command);
LRESULT onTimer(HWND window, UINT_PTR timer);
// Check marks of the menu being opened.
LRESULT onInitMenu(HMENU menu);

} // namespace win32
