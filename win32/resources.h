#pragma once
// The Windows programs' resource tables: strings, menu 107, accelerators 108, the pictures
// and the dialog templates, registered under the program's instance.

#include "desk/winapi/windows.h"

namespace win32 {

void registerChartResources(HINSTANCE instance, bool withPointers);

} // namespace win32
