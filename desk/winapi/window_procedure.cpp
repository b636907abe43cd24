/*
 * Carries messages across the border between the desk and a program's WNDPROC, in both directions.
 * Outgoing calls turn a desk Message into Win32 parameters, run the program's procedure and turn a
 * hit-test answer back; incoming sends skip translation when the target has a WNDPROC and need it
 * only for the desk's own windows. Both directions look the window up first and answer 0 when it
 * is not found. A Scratch on the stack holds converted data for the length of one call.
 */
#include "desk/winapi/window_procedure.h"

#include <cstring>
#include <string>
#include <vector>

#include "desk/desk.h"
#include "desk/message_sending.h"
#include "desk/winapi/codepage.h"
#include "desk/winapi/handles.h"
#include "desk/winapi/translate.h"
#include "desk/window_manager.h"

namespace desk::winapi {

std::intptr_t callProgramProcedure(WindowId id, const Message& m)
{
    Desk& desk = current();
    Window* w = desk.windows.find(id);
    if (w == nullptr || w->dialectProcedure == 0)
        return 0;
    auto procedure = reinterpret_cast<WNDPROC>(w->dialectProcedure);
    HWND window = toHWND(id);
    if (m.id == MessageId::GetText) {
        // Asked for its text in desk terms: ask the program in its own, then convert.
        std::vector<char> buffer(4096, '\0');
        LRESULT n =
            procedure(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
        // The buffer starts zeroed, so a procedure that fills it but returns 0 still gives its
        // text through strlen, and one that writes nothing gives an empty string.
        std::size_t length = n > 0 ? std::size_t(n) : std::strlen(buffer.data());
        *reinterpret_cast<std::string*>(m.second) =
            fromAnsi({buffer.data(), std::min(length, buffer.size())});
        return LRESULT(length);
    }
    Scratch scratch;
    if (m.id == MessageId::Create) {
        // lpszName below points into this string, so it is converted first, and scratch has to
        // live until the procedure returns.
        scratch.text = toAnsi(w->text);
        scratch.create.lpCreateParams = reinterpret_cast<LPVOID>(m.second);
        scratch.create.hInstance = toHINSTANCE(w->module);
        // hMenu does double duty: a child gets its control number there, another window its menu.
        scratch.create.hMenu = (w->flags & kChild)
                                   ? reinterpret_cast<HMENU>(std::intptr_t(w->controlId))
                                   : reinterpret_cast<HMENU>(std::uintptr_t(w->menu));
        scratch.create.hwndParent = toHWND(w->parent ? w->parent : w->owner);
        scratch.create.x = w->rect.left;
        scratch.create.y = w->rect.top;
        scratch.create.cx = w->rect.width();
        scratch.create.cy = w->rect.height();
        scratch.create.style = LONG(w->dialectStyle);
        scratch.create.lpszName = scratch.text.c_str();
        scratch.create.lpszClass = w->windowClass->name.c_str();
        scratch.create.dwExStyle = w->dialectExStyle;
        return procedure(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&scratch.create));
    }
    Win32Message w32 = toWin32(m, scratch);
    LRESULT result = procedure(window, w32.message, w32.wParam, w32.lParam);
    if (m.id == MessageId::HitTest)
        return std::intptr_t(deskHitCode(result));
    return result;
}

LRESULT sendWin32(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Desk& desk = current();
    Window* w = desk.windows.find(toWindow(window));
    if (w == nullptr)
        return 0;
    if (w->dialectProcedure != 0)
        return reinterpret_cast<WNDPROC>(w->dialectProcedure)(window, message, wParam, lParam);
    // A window of the desk's own (a control): speak to it in desk terms.
    Scratch scratch;
    // Answered from the desk's text, because the caller's buffer takes ANSI bytes and wParam is
    // its size.
    if (message == WM_GETTEXT) {
        if (wParam == 0 || lParam == 0)
            return 0;
        return LRESULT(
            copyAnsi(windowText(desk, toWindow(window)), reinterpret_cast<char*>(lParam), wParam));
    }
    Message m = fromWin32(window, message, wParam, lParam, scratch);
    LRESULT result = sendMessage(desk, m.window, m.id, m.first, m.second);
    if (m.id == MessageId::HitTest)
        return win32HitCode(HitCode(result));
    return result;
}

} // namespace desk::winapi
