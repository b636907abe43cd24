#pragma once
// The sdl presenter: the desk's screen in a real window, scaled by a whole factor when the
// host display has room, with the host's keyboard and mouse as the desk's input and real
// time. Closing the host window closes the program as Close in its system menu would.

#include <string>

#include "desk/ui_thread.h"

namespace desk::present {

// Runs the program until its entry point returns; its exit code, or 1 when there is no display.
int runSdl(EntryPoint entry, const std::string& title);

} // namespace desk::present
