#pragma once
// The chart window's toolbar: sixteen slots of bitmap 115, buttons for the common commands.

#include "desk/winapi/windows.h"

namespace win32 {

HWND createChartToolbar(HWND parent, HINSTANCE instance);

} // namespace win32
