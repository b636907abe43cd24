// Window classes and windows: creation, placement, state.

#include "desk/desk.h"
#include "desk/frame.h"
#include "desk/message_sending.h"
#include "desk/nonclient/default_procedure.h"
#include "desk/screen.h"
#include "desk/update.h"
#include "desk/winapi/codepage.h"
#include "desk/winapi/handles.h"
#include "desk/winapi/translate.h"
#include "desk/winapi/window_procedure.h"
#include "desk/window_manager.h"

using namespace desk;
using namespace desk::winapi;

namespace {

// Null for a handle whose window does not exist, so each caller tests the result before using it.
Window* find(HWND h)
{
    return current().windows.find(toWindow(h));
}

ObjectId classBackground(HBRUSH brush)
{
    auto v = reinterpret_cast<std::uintptr_t>(brush);
    if (v == 0)
        return 0;
    // Values 1 to 31 stand for colours 0 to 30. The added one leaves 0 free to mean no background:
    // COLOR_WINDOW + 1 is 6, and colour 5 is looked up. Larger values are real brush handles.
    if (v <= 31) { // a system colour index plus one
        Desk& desk = current();
        return desk.gdi.createBrush({toPixel(GetSysColor(int(v - 1)))});
    }
    return toObject(brush);
}

// The style bits as the program reads them back: its own, with the state the desk keeps.
DWORD currentStyle(const Window& w)
{
    // The stored bits are what the program last gave and can be out of date, so these four are
    // cleared and set again from the desk's state. A window created with WS_VISIBLE and hidden
    // later reads back without it.
    DWORD style = w.dialectStyle & ~(WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE);
    if (w.flags & kVisible)
        style |= WS_VISIBLE;
    if (w.flags & kDisabled)
        style |= WS_DISABLED;
    if (w.showState == ShowState::Minimized)
        style |= WS_MINIMIZE;
    if (w.showState == ShowState::Maximized)
        style |= WS_MAXIMIZE;
    return style;
}

} // namespace

ATOM RegisterClass(const WNDCLASS* wc)
{
    if (wc == nullptr || wc->lpszClassName == nullptr || wc->lpfnWndProc == nullptr)
        return 0;
    Desk& desk = current();
    WindowClass cls;
    cls.name = wc->lpszClassName;
    cls.module = toModule(wc->hInstance);
    // Classes registered here share one desk procedure; the program's own is kept beside it as a
    // plain number, because its signature is Win32's.
    cls.procedure = callProgramProcedure;
    cls.dialectProcedure = reinterpret_cast<std::uintptr_t>(wc->lpfnWndProc);
    cls.dialectStyle = wc->style;
    cls.flags = ((wc->style & CS_HREDRAW) ? kRedrawOnWidth : 0) |
                ((wc->style & CS_VREDRAW) ? kRedrawOnHeight : 0) |
                ((wc->style & CS_DBLCLKS) ? kDoubleClicks : 0);
    cls.background = classBackground(wc->hbrBackground);
    cls.pointer = toShape(wc->hCursor);
    // Takes off the one that LoadIcon added: handle 6 is icon 5. A null handle must not be
    // reduced, as it would wrap around.
    cls.icon = wc->hIcon ? int(reinterpret_cast<std::uintptr_t>(wc->hIcon) - 1) : 0;
    if (!registerClass(desk, std::move(cls)))
        return 0;
    // The count is read after registering, so it is at least 1: the third class gives 0xC003.
    // Windows numbers its string atoms from 0xC000 too, and the result cannot be mistaken for the
    // 0 of a failure.
    return ATOM(desk.classes.size() + 0xC000);
}

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                    LPVOID param)
{
    // Classes are found by name only. An atom passed in place of the name is a small number, not
    // an address, and must not be read as a string.
    if (className == nullptr || IS_INTRESOURCE(className))
        return nullptr;
    // This bit decides how the style bits, the default coordinates and the `menu` argument are
    // read below.
    bool child = (style & WS_CHILD) != 0;
    CreateParams p;
    p.className = className;
    p.text = fromAnsi(windowName ? windowName : "");
    p.flags = deskFlags(style, child);
    // The raw words are kept next to the translated flags so that the program can read back bits
    // the desk has no flag for.
    p.dialectStyle = style;
    p.dialectExStyle = exStyle;
    // CW_USEDEFAULT has a meaning only for top-level windows; on a child it becomes 0, for the
    // position as well as for the size.
    auto coordinate = [&](int v) { return v == CW_USEDEFAULT ? (child ? 0 : kUseDefault) : v; };
    p.x = coordinate(x);
    p.y = coordinate(y);
    p.width = coordinate(width);
    p.height = coordinate(height);
    // A window with a given position but a default width gets three quarters of the screen: 768 by
    // 576 on 1024 by 768. The height is replaced as well, even when the program gave one.
    if (!child && p.x != kUseDefault && p.width == kUseDefault) {
        const Size screen = screenSize(current());
        p.width = screen.width * 3 / 4;
        p.height = screen.height * 3 / 4;
    }
    if (!child && p.x == kUseDefault && p.width != kUseDefault) {
        p.x = kUseDefault;
    }
    p.parent = toWindow(parent);
    // Win32 uses the menu argument twice: for a child it is the control's number, otherwise a menu
    // handle.
    auto menuValue = reinterpret_cast<std::uintptr_t>(menu);
    if (child)
        p.controlId = int(menuValue);
    else
        p.menu = std::uint32_t(menuValue);
    p.module = toModule(instance);
    p.createParam = reinterpret_cast<std::intptr_t>(param);
    return toHWND(createWindow(current(), p));
}

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Desk& desk = current();
    Window* w = find(window);
    if (w == nullptr)
        return 0;
    // These messages are answered by their Win32 number before any translation. WM_NCCREATE must
    // give TRUE, since on Windows a 0 there stops the creation.
    switch (message) {
    case WM_NCCREATE: return TRUE;
    case WM_GETTEXT: {
        // wParam is the size of the program's buffer and lParam its address.
        return LRESULT(copyAnsi(w->text, reinterpret_cast<char*>(lParam), wParam));
    }
    // The text is converted just to be counted, because its length in the ANSI page may differ
    // from that of the desk's text.
    case WM_GETTEXTLENGTH: return LRESULT(toAnsi(w->text).size());
    default: break;
    }
    Scratch scratch;
    Message m = fromWin32(window, message, wParam, lParam, scratch);
    // A message unknown to the desk has no default behaviour, so the answer is 0.
    if (isDialect(m.id))
        return 0;
    // fromWin32 leaves both fields empty, so they are taken from the clock and the pointer as they
    // are now.
    m.time = std::uint32_t(desk.clock.now());
    m.pointer = desk.input.pointer.at;
    LRESULT result = defaultProcedure(desk, m.window, m);
    // The desk answers with its own hit code, which the program would misread. Other results are
    // passed on as they are.
    if (m.id == MessageId::HitTest)
        return win32HitCode(HitCode(result));
    return result;
}

LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return procedure ? procedure(window, message, wParam, lParam) : 0;
}

BOOL DestroyWindow(HWND window)
{
    return destroyWindow(current(), toWindow(window));
}
BOOL IsWindow(HWND window)
{
    // Null is ruled out first, so the answer for it does not depend on how the window table treats
    // number 0.
    return window != nullptr && find(window) != nullptr;
}
BOOL IsWindowVisible(HWND window)
{
    return current().windows.isShown(toWindow(window));
}
BOOL IsWindowEnabled(HWND window)
{
    return current().windows.isEnabled(toWindow(window));
}

BOOL ShowWindow(HWND window, int command)
{
    ShowCommand c = ShowCommand::Show;
    switch (command) {
    case SW_HIDE: c = ShowCommand::Hide; break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE: c = ShowCommand::Minimize; break;
    case SW_SHOWMAXIMIZED: c = ShowCommand::Maximize; break;
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA: c = ShowCommand::ShowNoActivate; break;
    case SW_RESTORE:
    // Restoring is meant for a minimized or maximized window. One in its normal state, or an
    // unknown handle, goes on as a plain Show.
    case SW_SHOWNORMAL: {
        Window* w = find(window);
        c = w && w->showState != ShowState::Normal ? ShowCommand::Restore : ShowCommand::Show;
        break;
    }
    // SW_SHOWDEFAULT, which runWinMain hands to each program, ends up here and simply shows the
    // window.
    default: c = ShowCommand::Show; break;
    }
    return showWindow(current(), toWindow(window), c);
}

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    // The flags are mapped one by one, because the desk's bits need not have Win32's values. Bits
    // that are not listed are dropped.
    PlaceFlags f = 0;
    if (flags & SWP_NOSIZE)
        f |= kNoSize;
    if (flags & SWP_NOMOVE)
        f |= kNoMove;
    if (flags & SWP_NOZORDER)
        f |= kNoZOrder;
    if (flags & SWP_NOREDRAW)
        f |= kNoRedraw;
    if (flags & SWP_NOACTIVATE)
        f |= kNoActivate;
    if (flags & SWP_SHOWWINDOW)
        f |= kShowWindow;
    if (flags & SWP_HIDEWINDOW)
        f |= kHideWindow;
    if (flags & SWP_FRAMECHANGED)
        f |= kFrameChanged;
    // HWND_BOTTOM is a marker and not a window, so it must be caught before the handle is turned
    // into a window number.
    WindowId after = insertAfter == HWND_BOTTOM ? kPlaceBottom : toWindow(insertAfter);
    Desk& desk = current();
    WindowId id = toWindow(window);
    // Read once, before any message goes out, since a handler may change it. The program is told
    // only of a real change, and before the window is placed.
    bool wasShown = desk.windows.isShown(id);
    if ((flags & SWP_SHOWWINDOW) && !wasShown)
        sendMessage(desk, id, MessageId::ShowWindow, 1);
    if ((flags & SWP_HIDEWINDOW) && wasShown)
        sendMessage(desk, id, MessageId::ShowWindow, 0);
    return placeWindow(desk, id, after, Rect::fromSize(x, y, cx, cy), f);
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint)
{
    // SWP_NOZORDER makes the null `insertAfter` meaningless, so a move leaves the stacking and the
    // active window alone.
    return SetWindowPos(window, nullptr, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL GetWindowRect(HWND window, RECT* rect)
{
    // On failure the caller's rectangle is left untouched.
    if (find(window) == nullptr || rect == nullptr)
        return FALSE;
    *rect = toRECT(current().windows.screenRect(toWindow(window)));
    return TRUE;
}

BOOL GetClientRect(HWND window, RECT* rect)
{
    Window* w = find(window);
    if (w == nullptr || rect == nullptr)
        return FALSE;
    // Only the size is used, as client coordinates start at 0, 0: an area from (4, 23) to (204,
    // 123) is reported as {0, 0, 200, 100}.
    Rect c = clientArea(current(), *w);
    *rect = {0, 0, c.width(), c.height()};
    return TRUE;
}

BOOL GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement)
{
    Window* w = find(window);
    // Win32 asks the caller to set `length` beforehand; another size is refused before anything is
    // written.
    if (w == nullptr || placement == nullptr || placement->length != sizeof(WINDOWPLACEMENT))
        return FALSE;
    placement->flags = 0;
    placement->showCmd = w->showState == ShowState::Minimized   ? SW_SHOWMINIMIZED
                         : w->showState == ShowState::Maximized ? SW_SHOWMAXIMIZED
                                                                : SW_SHOWNORMAL;
    // On Windows -1 stands for a position that has not been set.
    placement->ptMinPosition = {-1, -1};
    placement->ptMaxPosition = {-1, -1};
    // While the window is minimized or maximized, `rect` describes that state, so the normal place
    // comes from restoreRect.
    placement->rcNormalPosition =
        toRECT(w->showState == ShowState::Normal ? w->rect : w->restoreRect);
    return TRUE;
}

BOOL ClientToScreen(HWND window, POINT* point)
{
    if (find(window) == nullptr || point == nullptr)
        return FALSE;
    // With the client area starting at (100, 50), the point (3, 4) becomes (103, 54).
    // ScreenToClient subtracts the same origin, so the two undo each other.
    Point o = current().windows.clientOrigin(toWindow(window));
    point->x += o.x;
    point->y += o.y;
    return TRUE;
}

BOOL ScreenToClient(HWND window, POINT* point)
{
    if (find(window) == nullptr || point == nullptr)
        return FALSE;
    Point o = current().windows.clientOrigin(toWindow(window));
    point->x -= o.x;
    point->y -= o.y;
    return TRUE;
}

HWND GetParent(HWND window)
{
    Window* w = find(window);
    if (w == nullptr)
        return nullptr;
    // A window without a parent reports its owner, and null when it has neither. GWL_HWNDPARENT
    // follows the same rule.
    return toHWND(w->parent ? w->parent : w->owner);
}

HWND WindowFromPoint(POINT point)
{
    return toHWND(current().windows.windowAt({point.x, point.y}));
}

BOOL EnableWindow(HWND window, BOOL enable)
{
    // Any value but 0 counts as true, since a BOOL may hold more than 1.
    return enableWindow(current(), toWindow(window), enable != FALSE);
}
HWND SetFocus(HWND window)
{
    return toHWND(setFocus(current(), toWindow(window)));
}
HWND GetFocus()
{
    return toHWND(current().input.focus);
}
HWND GetActiveWindow()
{
    return toHWND(current().input.active);
}

HWND SetActiveWindow(HWND window)
{
    Desk& desk = current();
    // Must be read before activating, which changes it.
    WindowId previous = desk.input.active;
    // A child cannot be active itself, so the top-level window it belongs to is activated.
    activateWindow(desk, desk.windows.topLevelOf(toWindow(window)), ActivateState::Active);
    return toHWND(previous);
}

LONG_PTR GetWindowLongPtr(HWND window, int index)
{
    Window* w = find(window);
    if (w == nullptr)
        return 0;
    switch (index) {
    case GWL_ID: return w->controlId;
    case GWL_USERDATA: return w->userData;
    // Put together from live state on each read, unlike the extended style, which comes back as it
    // was stored.
    case GWL_STYLE: return LONG_PTR(currentStyle(*w));
    case GWL_EXSTYLE: return LONG_PTR(w->dialectExStyle);
    case GWL_WNDPROC: return LONG_PTR(w->dialectProcedure);
    case GWL_HINSTANCE: return LONG_PTR(w->module);
    case GWL_HWNDPARENT: return LONG_PTR(w->parent ? w->parent : w->owner);
    // Only a dialog has a message result; any other window answers 0.
    case DWLP_MSGRESULT: return w->dialogRecord != 0 ? w->dialectData : 0;
    default: return 0;
    }
}

LONG_PTR SetWindowLongPtr(HWND window, int index, LONG_PTR value)
{
    Window* w = find(window);
    if (w == nullptr)
        return 0;
    // The old value is read through the getter, so both functions agree on what an index means. It
    // has to happen before the switch overwrites it.
    LONG_PTR previous = GetWindowLongPtr(window, index);
    switch (index) {
    case GWL_ID: w->controlId = int(value); break;
    case GWL_USERDATA: w->userData = value; break;
    case GWL_EXSTYLE: w->dialectExStyle = DWORD(value); break;
    case GWL_WNDPROC:
        // The program takes the window over: the desk now calls it through the bridge.
        w->dialectProcedure = std::uintptr_t(value);
        w->procedure = callProgramProcedure;
        break;
    // Only the stored word changes. The visible, disabled, minimized and maximized bits still come
    // from the desk's state when the style is read back.
    case GWL_STYLE: w->dialectStyle = DWORD(value); break;
    case DWLP_MSGRESULT:
        // On a window that is no dialog nothing is stored, and the answer is 0.
        if (w->dialogRecord == 0)
            return 0;
        w->dialectData = value;
        break;
    default: return 0;
    }
    return previous;
}

LONG GetWindowLong(HWND window, int index)
{
    // The value is cut to a LONG, so a pointer that is wider needs GetWindowLongPtr.
    return LONG(GetWindowLongPtr(window, index));
}
LONG SetWindowLong(HWND window, int index, LONG value)
{
    return LONG(SetWindowLongPtr(window, index, value));
}

BOOL SetWindowText(HWND window, LPCSTR text)
{
    if (find(window) == nullptr)
        return FALSE;
    // The text goes as a message instead of being written into the window, so a procedure that
    // handles WM_SETTEXT itself gets its say.
    return sendWin32(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) != 0;
}

int GetWindowText(HWND window, LPSTR buffer, int size)
{
    if (find(window) == nullptr || buffer == nullptr || size <= 0)
        return 0;
    // `size` counts the terminator. The window's procedure supplies the text, so it may differ
    // from what the desk has stored.
    return int(sendWin32(window, WM_GETTEXT, WPARAM(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND window)
{
    // Asked of the window's procedure too, so that the length agrees with the text GetWindowText
    // gets.
    return int(sendWin32(window, WM_GETTEXTLENGTH, 0, 0));
}
