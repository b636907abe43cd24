#pragma once
// The sdl presenter: the desk's screen in a real window, scaled by a whole factor when the
// host display has room, with the host's keyboard and mouse as the desk's input and real
// time. Closing the host window closes the program as Close in its system menu would.
//
// SDL's video stays on the calling (main) thread; the program runs on its UI thread. The
// main thread sleeps in SDL's event wait and wakes only for the host's events and for the
// frames the UI thread publishes, which are copied to the window rectangle by rectangle.

#include <string>

#include "desk/ui_thread.h"

namespace desk::present {

// Runs the program in a window titled `title` until its entry point returns; its exit
// code, or 1 when no window can open or the program ended by an exception.
int runSdl(EntryPoint entry, const std::string& title);

} // namespace desk::present
