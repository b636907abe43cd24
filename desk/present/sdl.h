#pragma once
// The sdl presenter: the desk on the host's desktop, with the host's keyboard and mouse as the
// desk's input and real time. Each top-level window of the desk is a window of the host
// (desk/present/host_windows.h), on a screen that is the host display's usable area; with
// WAVELORE_DESK=box the whole 1024 x 768 screen is one host window (the box), scaled by a whole
// factor when the host display has room, and closing it closes the program as Close in its
// system menu would.
//
// SDL's video stays on the calling (main) thread; the program runs on its UI thread. The
// main thread sleeps in SDL's event wait and wakes only for the host's events and for the
// frames the UI thread publishes, which are copied to the window rectangle by rectangle.

#include <string>

#include "desk/ui_thread.h"

namespace desk::present {

// Runs the program until its entry point returns; its exit code, or 1 when no window can open
// or the program ended by an exception. `title` names the box and the program in messages;
// `appName` is its desktop entry's name, the class of its host windows (`title` when empty).
int runSdl(EntryPoint entry, const std::string& title, const std::string& appName = {});

} // namespace desk::present
