#pragma once
// The entry points of the two Windows programs. Both run the same chart window; the plain
// edition keeps the system arrow and leaves the pointer where it is.

#include "core/clock.h"
#include "desk/winapi/windows.h"

namespace win32 {

// The date the system tells the program (GetLocalTime): the core's clock while it runs.
core::ClockReading systemDate();

int WINAPI wavelore32Main(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show);
int WINAPI wavelore32PlainMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show);

} // namespace win32
