// Painting: update regions, presentation spaces for a paint and for any time, filling,
// invalidating and scrolling, in PM's coordinates.

#include "desk/desk.h"
#include "desk/drawing.h"
#include "desk/pmapi/palette.h"
#include "desk/pmapi/presentation_space.h"
#include "desk/update.h"

using namespace desk;
using namespace desk::pmapi;

// The space handle passed in is ignored; a fresh space is opened over the context that beginPaint
// returns, marked as coming from a paint so that closeSpace ends the paint with it. The bounds go
// back in PM's coordinates, and a null update just skips them.
HPS WinBeginPaint(HWND hwnd, HPS, PRECTL update)
{
    Desk& desk = current();
    WindowId window = toWindow(hwnd);
    if (!desk.windows.exists(window))
        return NULLHANDLE;
    PaintStart p = beginPaint(desk, window);
    HPS hps = openSpace(desk, window, p.context, true);
    if (update != nullptr)
        *update = flipOf(desk, window).toPm(p.bounds);
    return hps;
}

// Works on any open space, since closeSpace looks at the space's own mark to choose between ending
// a paint and closing a context; FALSE means the handle is unknown.
BOOL WinEndPaint(HPS hps)
{
    return closeSpace(current(), hps) ? TRUE : FALSE;
}

HPS WinGetPS(HWND hwnd)
{
    Desk& desk = current();
    WindowId window = toWindow(hwnd);
    if (window == 0 || !desk.windows.exists(window))
        return NULLHANDLE;
    return openSpace(desk, window, openContext(desk, window, nullptr, false), false);
}

// A space from WinBeginPaint is refused and stays open, because releasing it here would end the
// paint early.
BOOL WinReleasePS(HPS hps)
{
    const PresentationSpace* ps = findSpace(hps);
    if (ps == nullptr || ps->fromPaint)
        return FALSE;
    return closeSpace(current(), hps) ? TRUE : FALSE;
}

BOOL WinFillRect(HPS hps, const RECTL* rect, LONG colour)
{
    PresentationSpace* ps = findSpace(hps);
    if (ps == nullptr || rect == nullptr)
        return FALSE;
    Desk& desk = current();
    // One brush serves every fill of the space: the first call creates it, later calls only change
    // its colour, and closeSpace destroys it.
    if (ps->brush == 0)
        ps->brush = desk.gdi.createBrush({pmColour(colour)});
    else
        desk.gdi.find(ps->brush)->brush.colour = pmColour(colour);
    return fillRect(desk, ps->context, flipOf(*ps).toDesk(*rect), ps->brush) ? TRUE : FALSE;
}

BOOL WinInvalidateRect(HWND hwnd, const RECTL* rect, BOOL)
{
    Desk& desk = current();
    WindowId window = toWindow(hwnd);
    // Window 0 stands for the whole screen: each top-level window is invalidated with its tree,
    // and the rectangle is not looked at.
    if (window == 0) {
        for (WindowId top : desk.windows.topLevels())
            invalidateTree(desk, top);
        return TRUE;
    }
    if (!desk.windows.exists(window))
        return FALSE;
    Rect r = rect ? flipOf(desk, window).toDesk(*rect) : Rect{};
    // A missing rectangle is handed on as null, not as the empty Rect made above, so the two cases
    // stay distinct.
    invalidate(desk, window, rect ? &r : nullptr, false);
    return TRUE;
}

BOOL WinUpdateWindow(HWND hwnd)
{
    return updateWindow(current(), toWindow(hwnd)) ? TRUE : FALSE;
}

LONG WinScrollWindow(HWND hwnd, LONG dx, LONG dy, const RECTL* scroll, const RECTL* clip, HRGN,
                     PRECTL updateRect, ULONG options)
{
    Desk& desk = current();
    WindowId window = toWindow(hwnd);
    if (!desk.windows.exists(window))
        return RGN_ERROR;
    Flip flip = flipOf(desk, window);
    ScrollRequest rq;
    rq.dx = dx;
    rq.dy = -dy; // up in PM is down the desk's rows
    if (scroll)
        rq.scroll = flip.toDesk(*scroll);
    if (clip)
        rq.clip = flip.toDesk(*clip);
    rq.invalidate = (options & SW_INVALIDATERGN) != 0;
    Region uncovered = scrollWindow(desk, window, rq);
    if (updateRect)
        *updateRect = flip.toPm(uncovered.bounds());
    // The uncovered region decides the answer: no rectangles give RGN_NULL, exactly one gives
    // RGN_RECT, two or more give RGN_COMPLEX.
    return uncovered.empty() ? RGN_NULL : uncovered.rects().size() == 1 ? RGN_RECT : RGN_COMPLEX;
}
