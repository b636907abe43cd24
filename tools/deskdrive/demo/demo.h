#pragma once
// The desk's own demo: a window with a few lines and a text that move on a timer, and that
// tells on standard output which keys it saw. Escape closes it.

#include "desk/winapi/windows.h"

int demoMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show);
