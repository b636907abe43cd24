#pragma once
// What the sdl presenter asks of Xlib itself, apart from sdl.cpp: Xlib's headers define names
// (None, Bool, Status) that the desk's own code uses.

namespace desk::present {

// From now on, an X error that says an event was sent to a window that is gone is no reason to
// end the program. SDL wakes its wait for events from another thread by sending an event to the
// window over a second connection; one sent as the program ends can reach the X server after
// the window has been destroyed, and Xlib's default handler ends the program for that with
// status 1. Every other error goes to the handler that was there before.
void tolerateEventsToWindowsThatAreGone();

} // namespace desk::present
