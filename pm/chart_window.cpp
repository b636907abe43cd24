/*
 * Handles the main client window's messages, with its state in the record chart() returns.
 * WM_CREATE fills in the font sizes, the pointers and today's date, WM_SIZE the client size, and
 * the painting and the commands work from that record. WM_DESTROY gives back the pointers, the
 * people and a running timer.
 */
#include "pm/chart_window.h"

#include "pm/art/art.h"
#include "pm/chart_state.h"
#include "pm/commands.h"
#include "pm/paint.h"
#include "pm/regions.h"
#include "pm/resource_ids.h"

namespace pm {

namespace {

// The font is measured once, here; the layout is derived later from these two sizes and the client
// size.
MRESULT onCreate(HWND window)
{
    ChartState& s = chart();
    s.anchorBlock = WinQueryAnchorBlock(window);
    HPS hps = WinGetPS(window);
    FONTMETRICS metrics{};
    GpiQueryFontMetrics(hps, sizeof metrics, &metrics);
    s.charWidth = metrics.lAveCharWidth;
    s.charHeight = metrics.lMaxBaselineExt;
    WinReleasePS(hps);
    s.peoplePointer = WinLoadPointer(HWND_DESKTOP, NULLHANDLE, art::kPeoplePointerId);
    s.calendarPointer = WinLoadPointer(HWND_DESKTOP, NULLHANDLE, art::kCalendarPointerId);
    s.searchPointer = WinLoadPointer(HWND_DESKTOP, NULLHANDLE, art::kSearchPointerId);
    s.currentDate = core::today();
    // FALSE lets the window's creation go on; TRUE would stop it.
    return MRFROMSHORT(FALSE);
}

MRESULT onSize(int width, int height)
{
    ChartState& s = chart();
    s.clientWidth = width;
    s.clientHeight = height;
    return nullptr;
}

MRESULT onDestroy(HWND window)
{
    ChartState& s = chart();
    WinDestroyPointer(s.peoplePointer);
    WinDestroyPointer(s.calendarPointer);
    WinDestroyPointer(s.searchPointer);
    core::clearPeople(s.people);
    // toggleAnimation sets the flag once WinStartTimer has succeeded, so a set flag means there is
    // a timer to stop.
    if (s.animating)
        WinStopTimer(s.anchorBlock, window, kAnimationTimer);
    return nullptr;
}

} // namespace

// What the window leaves to the default procedure, wholly or after its own work, falls out of
// the switch.
MRESULT EXPENTRY clientWindowProc(HWND window, ULONG message, MPARAM mp1, MPARAM mp2)
{
    switch (message) {
    case WM_CREATE: return onCreate(window);
    case WM_SIZE: return onSize(SHORT1FROMMP(mp2), SHORT2FROMMP(mp2));
    case WM_PAINT: return onPaint(window);
    case WM_COMMAND:
        if (onCommand(window, SHORT1FROMMP(mp1)))
            return nullptr;
        break;
    case WM_TIMER:
        if (onTimer(window, SHORT1FROMMP(mp1)))
            return nullptr;
        break;
    case WM_INITMENU:
        if (onInitMenu(window, SHORT1FROMMP(mp1)))
            return nullptr;
        break;
    case WM_MOUSEMOVE: return onMouseMove(window, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
    case WM_BUTTON1DOWN:
        // The halves of mp1 come out unsigned; the casts bring the sign back, so 0xFFFF is column
        // -1 and not 65535.
        onButton1Down(window, SHORT(SHORT1FROMMP(mp1)), SHORT(SHORT2FROMMP(mp1)));
        break;
    case WM_SETFOCUS: onSetFocus(window, SHORT1FROMMP(mp2) != 0); break;
    case WM_HELP: return onHelp(window);
    case WM_DESTROY: return onDestroy(window);
    default: break;
    }
    return WinDefWindowProc(window, message, mp1, mp2);
}

} // namespace pm
