/*
 * Carries messages across the border between the desk and PM window procedures. On the way in, a
 * desk message is translated by toPm and handed to the procedure stored in the window's
 * dialectProcedure, and its answer goes back as the desk's result; messages without a PM word fall
 * to the desk's default procedure. On the way out, sendPm calls a PM procedure directly, and
 * translates with fromPm only for windows without one.
 */
#include "desk/pmapi/window_procedure.h"

#include "desk/desk.h"
#include "desk/message_sending.h"
#include "desk/nonclient/default_procedure.h"
#include "desk/pmapi/handles.h"
#include "desk/pmapi/translate.h"

namespace desk::pmapi {

bool hasPmProcedure(const Desk& desk, WindowId id)
{
    const Window* w = desk.windows.find(id);
    return w != nullptr && w->dialectProcedure != 0;
}

std::intptr_t callPmProcedure(WindowId id, const Message& m)
{
    Desk& desk = current();
    const Window* w = desk.windows.find(id);
    if (w == nullptr)
        return 0;
    if (w->dialectProcedure == 0)
        return defaultProcedure(desk, id, m);
    // A PM window sets its pointer when the mouse moves over it, not before.
    if (m.id == MessageId::SetCursor && HitCode(lowWord(m.second)) == HitCode::Client)
        return 1;
    // Must outlive the procedure call below: the message's parameters may point at records kept in
    // here.
    Scratch scratch;
    PmMessage pm = toPm(desk, m, scratch);
    if (!pm.known)
        return defaultProcedure(desk, id, m);
    auto procedure = reinterpret_cast<PFNWP>(w->dialectProcedure);
    MRESULT result = procedure(toHWND(id), pm.msg, pm.mp1, pm.mp2);
    // WM_CREATE answers TRUE to stop the creation, where the desk expects -1.
    if (m.id == MessageId::Create)
        return result != nullptr ? -1 : 0;
    return reinterpret_cast<std::intptr_t>(result);
}

MRESULT sendPm(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    Desk& desk = current();
    const Window* w = desk.windows.find(toWindow(window));
    if (w == nullptr)
        return nullptr;
    // No translation on this path, so the message and the answer pass through unchanged, even for
    // numbers the desk has no word for.
    if (w->dialectProcedure != 0)
        return reinterpret_cast<PFNWP>(w->dialectProcedure)(window, msg, mp1, mp2);
    Message m = fromPm(desk, window, msg, mp1, mp2);
    return reinterpret_cast<MRESULT>(sendMessage(desk, m.window, m.id, m.first, m.second));
}

} // namespace desk::pmapi
