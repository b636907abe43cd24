#pragma once
// Handles are the desk's numbers; the desktop is window 0 to the desk. Coordinates turn over
// a window's height: PM counts rows from the bottom, the desk from the top.

#include "desk/pmapi/os2.h"
#include "desk/window.h"

namespace desk {
struct Desk;
}

namespace desk::pmapi {

inline WindowId toWindow(HWND h)
{
    return h == HWND_DESKTOP || h == HWND_OBJECT ? 0 : WindowId(h);
}
inline HWND toHWND(WindowId id)
{
    return HWND(id);
}

// Pointer shapes: 0 is the system arrow, so a handle is the shape plus one; the desk's own
// sizing shapes (negative) lie above the resource numbers.
constexpr HPOINTER kSizingPointers = 0x10000;
inline HPOINTER toHPOINTER(PointerShape s)
{
    return s >= 0 ? HPOINTER(s) + 1 : kSizingPointers + HPOINTER(-s);
}
inline PointerShape toShape(HPOINTER h)
{
    return h >= kSizingPointers ? -PointerShape(h - kSizingPointers) : PointerShape(h) - 1;
}

// A window's client area seen from PM: its height turns y over. A pixel row y is the desk's
// row height - 1 - y; an edge (a rectangle's, a baseline) at y is the desk's height - y.
struct Flip {
    int height = 0;

    Point toDesk(POINTL p) const { return {p.x, height - 1 - p.y}; }
    POINTL toPm(Point p) const { return {p.x, height - 1 - p.y}; }
    Rect toDesk(const RECTL& r) const
    {
        return {r.xLeft, height - r.yTop, r.xRight, height - r.yBottom};
    }
    RECTL toPm(const Rect& r) const { return {r.left, height - r.bottom, r.right, height - r.top}; }
    int edgeToDesk(int y) const { return height - y; }
};

// The flip of a window's client area as it is now; window 0 is the screen.
Flip flipOf(const Desk& desk, WindowId window);

} // namespace desk::pmapi
