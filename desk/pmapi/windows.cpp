// Start-up, the queue, window classes and windows.

#include "desk/desk.h"
#include "desk/frame.h"
#include "desk/pmapi/codepage.h"
#include "desk/pmapi/frame_window.h"
#include "desk/pmapi/handles.h"
#include "desk/pmapi/session.h"
#include "desk/pmapi/window_procedure.h"
#include "desk/window_manager.h"

using namespace desk;
using namespace desk::pmapi;

namespace {

// One thread, one anchor block, one queue.
constexpr HAB kAnchorBlock = 1;
constexpr HMQ kQueue = 1;

// The list is kept by parent, with 0 standing for the top level. An id that names no window also
// ends up with the top-level list, so callers check the id first.
const std::vector<WindowId>& siblingsOf(const Desk& desk, WindowId id)
{
    const Window* w = desk.windows.find(id);
    return desk.windows.siblingsOf(w ? w->parent : 0);
}

} // namespace

// Needs a session to exist already. The system classes are registered before the session counts as
// initialized, and the handle given back is the same constant on each successful call.
HAB WinInitialize(ULONG)
{
    if (!hasSession())
        return NULLHANDLE;
    registerSystemClasses(current());
    session().initialized = true;
    return kAnchorBlock;
}

BOOL WinTerminate(HAB hab)
{
    if (hab != kAnchorBlock || !hasSession())
        return FALSE;
    session().initialized = false;
    return TRUE;
}

// Nothing is allocated here: a caller holding the right anchor block gets the one constant queue
// handle, and WinDestroyMsgQueue merely compares against it.
HMQ WinCreateMsgQueue(HAB hab, LONG)
{
    return hab == kAnchorBlock ? kQueue : NULLHANDLE;
}

BOOL WinDestroyMsgQueue(HMQ hmq)
{
    return hmq == kQueue ? TRUE : FALSE;
}

HAB WinQueryAnchorBlock(HWND hwnd)
{
    return current().windows.exists(toWindow(hwnd)) ? kAnchorBlock : NULLHANDLE;
}

BOOL WinRegisterClass(HAB, PCSZ className, PFNWP procedure, ULONG style, ULONG)
{
    if (className == nullptr || procedure == nullptr || !hasSession())
        return FALSE;
    Desk& desk = current();
    WindowClass cls;
    cls.name = className;
    cls.module = session().module;
    // Two procedures go into the class. The desk calls callPmProcedure, which translates the
    // message and then calls the program's own procedure, kept as an integer in dialectProcedure.
    // Putting the program's procedure here directly would hand it untranslated desk messages.
    cls.procedure = callPmProcedure;
    cls.dialectProcedure = reinterpret_cast<std::uintptr_t>(procedure);
    cls.dialectStyle = style;
    // The origin is the lower left corner: a window that does not repaint all of itself when
    // its height changes would see its picture slide, so the desk never keeps it either way.
    cls.flags = (style & CS_SIZEREDRAW) ? ClassFlags(kRedrawOnWidth | kRedrawOnHeight) : 0;
    return registerClass(desk, std::move(cls)) ? TRUE : FALSE;
}

BOOL WinDestroyWindow(HWND hwnd)
{
    return destroyWindow(current(), toWindow(hwnd)) ? TRUE : FALSE;
}

// PM places a window by its lower left corner, counted from the bottom of its parent's client
// (the screen's, for a frame); sizing alone keeps that corner where it is.
BOOL WinSetWindowPos(HWND hwnd, HWND behind, LONG x, LONG y, LONG cx, LONG cy, ULONG options)
{
    Desk& desk = current();
    const WindowId id = toWindow(hwnd);
    const Window* w = desk.windows.find(id);
    if (w == nullptr)
        return FALSE;
    const Window* parent = desk.windows.find(w->parent);
    // A window with no parent is measured against the whole screen. This height is the pivot for
    // turning y over, both for reading the present place and for computing the new one.
    const int parentHeight = parent ? clientArea(desk, *parent).height() : screenSize(desk).height;
    const Rect now = w->rect;
    // Without SWP_SIZE the caller's cx and cy are ignored and the present size is used, so a plain
    // move keeps the size.
    const int width = (options & SWP_SIZE) ? int(cx) : now.width();
    const int height = (options & SWP_SIZE) ? int(cy) : now.height();
    const int left = (options & SWP_MOVE) ? int(x) : now.left;
    // The desk counts downward from the top, so the distance from the parent's bottom is its
    // height less the window's lower edge. In a parent 400 high, a window from 100 to 300 has its
    // bottom at 100.
    const int bottom = (options & SWP_MOVE) ? int(y) : parentHeight - now.bottom;
    // Neither moved nor sized, the window stays where it stands, on the screen or not.
    PlaceFlags f = (options & (SWP_MOVE | SWP_SIZE)) ? 0 : kNoMove | kNoSize;
    // The senses are opposite: PM's options name what shall change, while the desk's flags name
    // what shall not. Each missing option therefore adds a flag, here and for activation.
    if (!(options & SWP_ZORDER))
        f |= kNoZOrder;
    if (!(options & SWP_ACTIVATE))
        f |= kNoActivate;
    if (options & SWP_SHOW)
        f |= kShowWindow;
    if (options & SWP_HIDE)
        f |= kHideWindow;
    // The two special values are tested before the handle conversion, since they name a place in
    // the order and not a sibling. Without SWP_ZORDER, f already carries kNoZOrder, whatever is
    // passed here.
    const WindowId after = behind == HWND_BOTTOM ? kPlaceBottom
                           : behind == HWND_TOP  ? kPlaceTop
                                                 : toWindow(behind);
    // The top edge follows from the bottom and the height. Growing the window of the example from
    // 200 to 250 high gives 400 - 100 - 250 = 50, so it now spans 50 to 300 and its lower edge has
    // not moved.
    const Rect r = Rect::fromSize(left, parentHeight - bottom - height, width, height);
    return placeWindow(desk, id, after, r, f) ? TRUE : FALSE;
}

// A window of the program's own classes takes a new procedure, which may call the old one.
PFNWP WinSubclassWindow(HWND hwnd, PFNWP procedure)
{
    Window* w = current().windows.find(toWindow(hwnd));
    // A window of the desk's own has no PM procedure to give back for chaining, so it is refused
    // and keeps its behaviour.
    if (w == nullptr || procedure == nullptr || w->dialectProcedure == 0)
        return nullptr;
    auto previous = reinterpret_cast<PFNWP>(w->dialectProcedure);
    // Only this window changes; its class is untouched. callPmProcedure and sendPm both read the
    // field at each call, so the new procedure takes effect with the next message.
    w->dialectProcedure = reinterpret_cast<std::uintptr_t>(procedure);
    return previous;
}

BOOL WinIsWindow(HAB, HWND hwnd)
{
    return hwnd != NULLHANDLE && current().windows.exists(toWindow(hwnd)) ? TRUE : FALSE;
}

HWND WinQueryWindow(HWND hwnd, LONG relation)
{
    Desk& desk = current();
    WindowId id = toWindow(hwnd);
    const Window* w = desk.windows.find(id);
    // QW_TOP and QW_BOTTOM are let through because there the handle is used as a parent whose
    // children are listed, and it need not name a window itself. The other relations read from w
    // and need it.
    if (w == nullptr && relation != QW_TOP && relation != QW_BOTTOM)
        return NULLHANDLE;
    switch (relation) {
    // The desk marks a top-level window by parent 0, which PM programs expect to see as
    // HWND_DESKTOP.
    case QW_PARENT: return w->parent ? toHWND(w->parent) : HWND_DESKTOP;
    case QW_OWNER: return toHWND(w->owner);
    case QW_TOP:
    case QW_BOTTOM: {
        const auto& children = desk.windows.siblingsOf(id);
        if (children.empty())
            return NULLHANDLE;
        // The child list runs from the topmost window at the front to the lowest at the back.
        return toHWND(relation == QW_TOP ? children.front() : children.back());
    }
    case QW_NEXT:
    case QW_PREV: {
        const auto& siblings = siblingsOf(desk, id);
        // Finds the window's place by a linear search, then steps one to either side. With
        // siblings 5, 8, 9, QW_NEXT gives 9 for 8 and NULLHANDLE for 9; QW_PREV gives NULLHANDLE
        // for 5.
        for (std::size_t i = 0; i < siblings.size(); ++i) {
            if (siblings[i] != id)
                continue;
            if (relation == QW_NEXT)
                return i + 1 < siblings.size() ? toHWND(siblings[i + 1]) : NULLHANDLE;
            return i > 0 ? toHWND(siblings[i - 1]) : NULLHANDLE;
        }
        return NULLHANDLE;
    }
    default: return NULLHANDLE;
    }
}

HWND WinWindowFromID(HWND parent, ULONG id)
{
    Desk& desk = current();
    // Looks at direct children only, not at their descendants. If several share an id, the first
    // in the list, the one nearest the top, is returned.
    for (WindowId child : desk.windows.siblingsOf(toWindow(parent)))
        if (ULONG(desk.windows.find(child)->controlId) == id)
            return toHWND(child);
    return NULLHANDLE;
}

BOOL WinSetFocus(HWND, HWND hwnd)
{
    Desk& desk = current();
    WindowId id = toWindow(hwnd);
    // Zero is passed on to setFocus as no window at all; only a nonzero id has to exist.
    if (id != 0 && !desk.windows.exists(id))
        return FALSE;
    setFocus(desk, id);
    return TRUE;
}

HWND WinQueryFocus(HWND)
{
    return toHWND(current().input.focus);
}

HWND WinQueryActiveWindow(HWND)
{
    return toHWND(current().input.active);
}

LONG WinQueryWindowText(HWND hwnd, LONG size, PCH buffer)
{
    Desk& desk = current();
    // The size is checked while still signed: converted to std::size_t, -1 would become an
    // enormous length and let the copy run past the buffer.
    if (!desk.windows.exists(toWindow(hwnd)) || buffer == nullptr || size <= 0)
        return 0;
    return LONG(copyPm(windowText(desk, toWindow(hwnd)), buffer, std::size_t(size)));
}

LONG WinQueryWindowTextLength(HWND hwnd)
{
    Desk& desk = current();
    if (!desk.windows.exists(toWindow(hwnd)))
        return 0;
    // Counted after conversion to PM's code page, since the same text may take a different number
    // of bytes in the desk's own encoding. The terminating zero is not included.
    return LONG(toPm(windowText(desk, toWindow(hwnd))).size());
}

BOOL WinSetWindowText(HWND hwnd, PCSZ text)
{
    Desk& desk = current();
    if (!desk.windows.exists(toWindow(hwnd)))
        return FALSE;
    // A null text clears the window's text; it must not reach the conversion as a null pointer.
    setWindowText(desk, toWindow(hwnd), fromPm(text ? text : ""));
    return TRUE;
}

BOOL WinEnableWindow(HWND hwnd, BOOL enable)
{
    Desk& desk = current();
    if (!desk.windows.exists(toWindow(hwnd)))
        return FALSE;
    // Any nonzero BOOL enables, not just TRUE.
    enableWindow(desk, toWindow(hwnd), enable != FALSE);
    return TRUE;
}

BOOL WinIsWindowEnabled(HWND hwnd)
{
    return current().windows.isEnabled(toWindow(hwnd)) ? TRUE : FALSE;
}
