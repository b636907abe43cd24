/*
 * Routes the client window's messages and looks after the shared ChartState over the window's
 * life. Creation measures the font, loads the pointers and sets today's date; each size message
 * then updates the client size, and painting and the mouse handlers derive the layout from these
 * values. Destruction gives up the pointers and the people.
 */
#include "pm/pm_window.h"

#include "pm/commands.h"
#include "pm/paint.h"
#include "pm/regions.h"
#include "pm/resource_ids.h"

namespace pm {

namespace {

MRESULT onCreate(HWND window)
{
    ChartState& s = chart();
    s.anchorBlock = WinQueryAnchorBlock(window);
    HPS hps = WinGetPS(window);
    FONTMETRICS metrics{};
    // Measured in the default font of a fresh presentation space, in which the paint also draws;
    // day width and strip height follow from it.
    GpiQueryFontMetrics(hps, sizeof metrics, &metrics);
    s.charWidth = metrics.lAveCharWidth;
    s.charHeight = metrics.lMaxBaselineExt;
    WinReleasePS(hps);
    s.peoplePointer = WinLoadPointer(HWND_DESKTOP, NULLHANDLE, 123);
    s.calendarPointer = WinLoadPointer(HWND_DESKTOP, NULLHANDLE, 124);
    s.searchPointer = WinLoadPointer(HWND_DESKTOP, NULLHANDLE, 125);
    s.currentDate = core::today();
    return MRFROMSHORT(FALSE);
}

// Asks for no repaint itself: the window class is registered with CS_SIZEREDRAW.
MRESULT onSize(MPARAM mp2)
{
    ChartState& s = chart();
    s.clientWidth = SHORT1FROMMP(mp2);
    s.clientHeight = SHORT2FROMMP(mp2);
    return nullptr;
}

MRESULT onDestroy(HWND window)
{
    ChartState& s = chart();
    WinDestroyPointer(s.peoplePointer);
    WinDestroyPointer(s.calendarPointer);
    WinDestroyPointer(s.searchPointer);
    core::clearPeople(s.people);
    // Stopping the timer needs the anchor block that onCreate stored.
    if (s.animating)
        WinStopTimer(s.anchorBlock, window, kAnimationTimer);
    return nullptr;
}

} // namespace

MRESULT EXPENTRY clientWindowProc(HWND window, ULONG message, MPARAM mp1, MPARAM mp2)
{
    switch (message) {
    case WM_CREATE: return onCreate(window);
    case WM_SIZE: return onSize(mp2);
    case WM_PAINT: return onPaint(window);
    case WM_COMMAND: return onCommand(window, message, mp1, mp2);
    case WM_TIMER: return onTimer(window, message, mp1, mp2);
    case WM_INITMENU: return onInitMenu(window, message, mp1, mp2);
    case WM_MOUSEMOVE: return onMouseMove(window, mp1);
    case WM_BUTTON1DOWN: return onButton1Down(window, message, mp1, mp2);
    case WM_SETFOCUS: return onSetFocus(window, message, mp1, mp2);
    case WM_HELP: return onHelp(window);
    case WM_DESTROY: return onDestroy(window);
    default: return WinDefWindowProc(window, message, mp1, mp2);
    }
}

} // namespace pm
