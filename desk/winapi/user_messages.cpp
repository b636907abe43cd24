// The message loop, sending and posting, timers and the message-filter hook.

#include <algorithm>

#include "desk/desk.h"
#include "desk/event_loop.h"
#include "desk/winapi/handles.h"
#include "desk/winapi/translate.h"
#include "desk/winapi/window_procedure.h"
#include "desk/window_manager.h"

using namespace desk;
using namespace desk::winapi;

namespace {

// The caller owns `scratch` because the MSG may point into it.
MSG toMSG(const Message& m, Scratch& scratch)
{
    Win32Message w = toWin32(m, scratch);
    return {toHWND(m.window), w.message, w.wParam, w.lParam, m.time, {m.pointer.x, m.pointer.y}};
}

MessageFilter filterFor(HWND window, UINT first, UINT last)
{
    MessageFilter f;
    f.window = toWindow(window);
    // Two zeros mean no limit by number, as on Windows; the filter then goes by window alone.
    if (first != 0 || last != 0) {
        f.test = [first, last](const Message& m) {
            // The range is given in Win32 numbers, and the desk's ids may be ordered differently,
            // so each message is translated before comparing.
            UINT n = win32Number(m.id);
            return n >= first && n <= last;
        };
    }
    return f;
}

// Posted messages keep what the program gave them; texts would not survive the trip.
Message toDesk(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Scratch scratch;
    Message m = fromWin32(window, message, wParam, lParam, scratch);
    // A converted text lives in the local `scratch`, which is gone on return. These two are
    // therefore rebuilt as dialect ids with the program's own parameters.
    if (m.id == MessageId::SetText || m.id == MessageId::GetText)
        m = {toWindow(window), dialectMessage(message), wParam, lParam, 0, {}};
    return m;
}

} // namespace

BOOL GetMessage(MSG* message, HWND window, UINT first, UINT last)
{
    Desk& desk = current();
    Message m;
    bool more = getMessage(desk, m, filterFor(window, first, last));
    Scratch scratch;
    *message = toMSG(m, scratch);
    // The message is filled in on FALSE as well, since Win32 programs read the exit code from the
    // last message's wParam after the loop.
    return more ? TRUE : FALSE;
}

BOOL PeekMessage(MSG* message, HWND window, UINT first, UINT last, UINT remove)
{
    Desk& desk = current();
    Message m;
    // Without PM_REMOVE the message stays queued. When none matches, the caller's MSG is left
    // untouched.
    if (!peekMessage(desk, m, filterFor(window, first, last), (remove & PM_REMOVE) != 0))
        return FALSE;
    Scratch scratch;
    *message = toMSG(m, scratch);
    return TRUE;
}

BOOL TranslateMessage(const MSG* message)
{
    if (message == nullptr)
        return FALSE;
    Message m = toDesk(message->hwnd, message->message, message->wParam, message->lParam);
    Desk& desk = current();
    // A Win32 key message carries Alt but neither Shift nor Control, so these two come from the
    // desk's present input state. Without them translateMessage could not tell which character was
    // meant.
    if (m.id == MessageId::KeyDown || m.id == MessageId::SysKeyDown)
        m.second = (m.second & kAlt) | (desk.input.keyModifiers & (kShift | kControl));
    return translateMessage(desk, m);
}

LRESULT DispatchMessage(const MSG* message)
{
    if (message == nullptr || message->hwnd == nullptr)
        return 0;
    // A WM_TIMER with a procedure in lParam goes straight to it, past the window procedure, and
    // dispatching then answers 0.
    if (message->message == WM_TIMER && message->lParam != 0) {
        auto procedure = reinterpret_cast<TIMERPROC>(message->lParam);
        procedure(message->hwnd, WM_TIMER, message->wParam, message->time);
        return 0;
    }
    return sendWin32(message->hwnd, message->message, message->wParam, message->lParam);
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return sendWin32(window, message, wParam, lParam);
}

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // toDesk rather than fromWin32, because the message is read after this call has returned.
    Message m = toDesk(window, message, wParam, lParam);
    return postMessage(current(), m.window, m.id, m.first, m.second);
}

void PostQuitMessage(int exitCode)
{
    postQuit(current(), exitCode);
}

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC)
{
    Desk& desk = current();
    // A timer must belong to a living window; without one the answer is 0, which means failure.
    if (window == nullptr || !desk.windows.exists(toWindow(window)))
        return 0;
    if (!desk.timers.set(toWindow(window), id, Millis(elapse), desk.clock.now()))
        return 0;
    // 0 would read as failure, so a timer set with id 0 is reported as 1.
    return id == 0 ? 1 : id;
}

BOOL KillTimer(HWND window, UINT_PTR id)
{
    return current().timers.kill(toWindow(window), id);
}

HHOOK SetWindowsHookEx(int kind, HOOKPROC procedure, HINSTANCE, DWORD)
{
    // The message filter is the one kind of hook on offer; other kinds get a null handle.
    if (kind != WH_MSGFILTER || procedure == nullptr)
        return nullptr;
    Desk& desk = current();
    // The id doubles as the handle. UnhookWindowsHookEx finds the entry by it, so removing one
    // hook doesn't disturb the handles of the others.
    std::uint32_t id = desk.nextFilterId++;
    desk.messageFilters.push_back(
        {id, [procedure](const Message& m, FilterContext context) {
             // Both the message and its texts live just for this call, so the procedure must not
             // keep the pointer it is given.
             Scratch scratch;
             MSG msg = toMSG(m, scratch);
             int code = context == FilterContext::Menu ? MSGF_MENU : MSGF_DIALOGBOX;
             return procedure(code, 0, reinterpret_cast<LPARAM>(&msg)) != 0;
         }});
    return reinterpret_cast<HHOOK>(std::uintptr_t(id));
}

BOOL UnhookWindowsHookEx(HHOOK hook)
{
    auto id = std::uint32_t(reinterpret_cast<std::uintptr_t>(hook));
    // A hook that was already removed matches no entry, and the answer is FALSE.
    return std::erase_if(current().messageFilters,
                         [id](const MessageFilterEntry& e) { return e.id == id; }) > 0;
}
