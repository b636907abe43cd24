/*
 * Puts an Xlib error handler in front of the one already installed.
 */
#include "desk/present/x_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace desk::present {

namespace {

XErrorHandler previous = nullptr;

int onXError(Display* display, XErrorEvent* error)
{
    if (error->error_code == BadWindow && error->request_code == X_SendEvent)
        return 0;
    return previous != nullptr ? previous(display, error) : 0;
}

} // namespace

void tolerateEventsToWindowsThatAreGone()
{
    const XErrorHandler before = XSetErrorHandler(onXError);
    // On a second call Xlib hands back onXError itself; storing that would make the handler call
    // itself without end.
    if (before != onXError)
        previous = before;
}

} // namespace desk::present
