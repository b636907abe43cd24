#pragma once
// The web presenter: the desk's screen on the page's canvas, scaled by the largest whole factor
// at which it fits the page, with the page's keyboard, mouse and focus as the desk's input and
// real time. The desk's pointer shapes become the canvas's cursor; only what changed is drawn.
//
// The program is built with threads over shared memory and its main proxied to a worker: that
// worker is the host here, as the sdl presenter's main thread is, and the program runs on its
// own UI thread as natively. The page's side (web.js) draws and listens on the page's main
// thread, and hands its input to the host through the functions this file exports.

#include <string>

#include "desk/ui_thread.h"

namespace desk::present {

// Runs the program on the page until its entry point returns; its exit code, or 1 when it
// ended by an exception. The page hears of the end (Module.onEnded).
int runWeb(EntryPoint entry, const std::string& title);

} // namespace desk::present
