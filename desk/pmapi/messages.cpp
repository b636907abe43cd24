// The message queue: reading it (with the active frame's accelerators applied, as PM applies
// them inside WinGetMsg and WinPeekMsg), dispatching, sending, posting, the default window
// procedure, and timers.

#include "desk/accelerators.h"
#include "desk/desk.h"
#include "desk/dialog/dialog.h"
#include "desk/dialog/navigation.h"
#include "desk/event_loop.h"
#include "desk/nonclient/default_procedure.h"
#include "desk/pmapi/codepage.h"
#include "desk/pmapi/handles.h"
#include "desk/pmapi/session.h"
#include "desk/pmapi/translate.h"
#include "desk/pmapi/window_procedure.h"
#include "desk/pointer.h"

using namespace desk;
using namespace desk::pmapi;

namespace {

MessageFilter filterFor(HWND window, ULONG first, ULONG last)
{
    MessageFilter f;
    f.window = toWindow(window);
    if (first != 0 || last != 0) {
        f.test = [first, last](const Message& m) {
            ULONG n = pmNumber(m.id);
            return first <= last ? n >= first && n <= last : n >= first || n <= last;
        };
    }
    return f;
}

Accelerator fromEntry(const AcceleratorTemplate& t)
{
    Accelerator a;
    a.virtualKey = (t.flags & AF_VIRTUALKEY) != 0;
    a.key = deskKey(t.key);
    a.character = pmToUnicode(static_cast<unsigned char>(t.key));
    a.modifiers =
        Modifiers(((t.flags & AF_SHIFT) ? kShift : 0) | ((t.flags & AF_CONTROL) ? kControl : 0) |
                  ((t.flags & AF_ALT) ? kAlt : 0));
    a.command = t.command;
    return a;
}

// The system's own keys for the active window: F1 asks it for help, and Alt with F4 to F10
// gives the commands of its window menu.
struct SystemKey {
    int function;
    Modifiers held;
    ULONG msg;
    USHORT command;
};
constexpr SystemKey kSystemKeys[] = {
    {1, 0, WM_HELP, 0},
    {4, kAlt, WM_SYSCOMMAND, SC_CLOSE},
    {5, kAlt, WM_SYSCOMMAND, SC_RESTORE},
    {7, kAlt, WM_SYSCOMMAND, SC_MOVE},
    {8, kAlt, WM_SYSCOMMAND, SC_SIZE},
    {9, kAlt, WM_SYSCOMMAND, SC_MINIMIZE},
    {10, kAlt, WM_SYSCOMMAND, SC_MAXIMIZE},
};

bool isKeyPress(MessageId id)
{
    return id == MessageId::KeyDown || id == MessageId::SysKeyDown || id == MessageId::Char ||
           id == MessageId::SysChar;
}

// The accelerator a key press stands for in the active frame's table, or a key of the system's.
// A character entry matches the character the key types, Control aside.
bool accelerate(Desk& desk, const Message& m, QMSG& out)
{
    if (!isKeyPress(m.id) || !acceleratorsAct(desk) || desk.input.active == 0)
        return false;
    auto held = Modifiers(m.second);
    Message asCharacter = m;
    if (m.id == MessageId::KeyDown || m.id == MessageId::SysKeyDown) {
        asCharacter.id = m.id == MessageId::KeyDown ? MessageId::Char : MessageId::SysChar;
        asCharacter.first = keyCharacter(Key(m.first), held);
    }
    HWND frame = toHWND(desk.input.active);
    if (const FrameRecord* f = frameRecord(desk.input.active); f && f->accelerators) {
        for (const AcceleratorTemplate& entry : f->accelerators->entries) {
            Accelerator a = fromEntry(entry);
            bool matched = a.virtualKey
                               ? acceleratorMatches(a, m, held)
                               : asCharacter.first != 0 && acceleratorMatches(a, asCharacter, held);
            if (!matched)
                continue;
            ULONG msg = (entry.flags & AF_HELP)         ? WM_HELP
                        : (entry.flags & AF_SYSCOMMAND) ? WM_SYSCOMMAND
                                                        : WM_COMMAND;
            out.hwnd = frame;
            out.msg = msg;
            out.mp1 = MPFROMSHORT(entry.command);
            out.mp2 = MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE);
            return true;
        }
    }
    for (const SystemKey& k : kSystemKeys) {
        if ((m.id == MessageId::KeyDown || m.id == MessageId::SysKeyDown) &&
            Key(m.first) == functionKey(k.function) && held == k.held) {
            out.hwnd = frame;
            out.msg = k.msg;
            out.mp1 = MPFROMSHORT(k.command);
            out.mp2 = MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE);
            return true;
        }
    }
    return false;
}

QMSG toQmsg(Desk& desk, const Message& m)
{
    QMSG q{};
    q.time = m.time;
    q.ptl = flipOf(desk, 0).toPm(m.pointer);
    if (m.id == MessageId::Quit) {
        q.msg = WM_QUIT;
        return q;
    }
    if (accelerate(desk, m, q))
        return q;
    Scratch scratch;
    PmMessage pm = toPm(desk, m, scratch);
    q.hwnd = toHWND(m.window);
    q.msg = pm.known ? pm.msg : pmNumber(m.id);
    q.mp1 = pm.mp1;
    q.mp2 = pm.mp2;
    // A window of the desk's own, or a message of the desk's own: WinDispatchMsg hands it on
    // as it came.
    if (!pm.known || !hasPmProcedure(desk, m.window)) {
        Session& s = session();
        TakenMessage& slot = s.taken[s.nextTicket % s.taken.size()];
        slot = {s.nextTicket++, m};
        if (s.nextTicket == 0)
            s.nextTicket = 1;
        q.reserved = slot.ticket;
    }
    return q;
}

// A key press reaches a window of the desk's own as the press and then the character it
// types, as one WM_CHAR carries both. In a dialog that runs without a loop of its own (one
// loaded by WinLoadDlg) the dialog manager takes its keys first, as PM's does inside
// WinDispatchMsg.
std::intptr_t dispatchToDesk(Desk& desk, const Message& m)
{
    if (desk.windows.exists(m.window)) {
        dialog::DialogRecord* record =
            dialog::dialogRecordOf(desk, desk.windows.topLevelOf(m.window));
        if (record != nullptr && !record->dialog.modal &&
            dialog::dialogMessage(desk, record->dialog, m))
            return 0;
    }
    std::intptr_t result = dispatchMessage(desk, m);
    if ((m.id == MessageId::KeyDown || m.id == MessageId::SysKeyDown) &&
        desk.windows.exists(m.window)) {
        char32_t c = characterOf(Key(m.first), Modifiers(m.second));
        if (c != 0) {
            Message typed = m;
            typed.id = m.id == MessageId::KeyDown ? MessageId::Char : MessageId::SysChar;
            typed.first = c;
            dispatchMessage(desk, typed);
        }
    }
    return result;
}

} // namespace

BOOL WinGetMsg(HAB, PQMSG qmsg, HWND filter, ULONG first, ULONG last)
{
    if (qmsg == nullptr)
        return FALSE;
    Desk& desk = current();
    Message m;
    getMessage(desk, m, filterFor(filter, first, last));
    *qmsg = toQmsg(desk, m);
    return qmsg->msg != WM_QUIT;
}

BOOL WinPeekMsg(HAB, PQMSG qmsg, HWND filter, ULONG first, ULONG last, ULONG options)
{
    if (qmsg == nullptr)
        return FALSE;
    Desk& desk = current();
    Message m;
    if (!peekMessage(desk, m, filterFor(filter, first, last), (options & PM_REMOVE) != 0))
        return FALSE;
    *qmsg = toQmsg(desk, m);
    return TRUE;
}

MRESULT WinDispatchMsg(HAB, const QMSG* qmsg)
{
    if (qmsg == nullptr || qmsg->hwnd == NULLHANDLE)
        return nullptr;
    Desk& desk = current();
    if (qmsg->reserved != 0) {
        for (TakenMessage& t : session().taken) {
            if (t.ticket == qmsg->reserved) {
                Message m = t.message;
                t.ticket = 0;
                return reinterpret_cast<MRESULT>(dispatchToDesk(desk, m));
            }
        }
    }
    return sendPm(qmsg->hwnd, qmsg->msg, qmsg->mp1, qmsg->mp2);
}

MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    return sendPm(hwnd, msg, mp1, mp2);
}

BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    Desk& desk = current();
    if (msg == WM_QUIT) {
        postQuit(desk, 0);
        return TRUE;
    }
    WindowId id = toWindow(hwnd);
    // A PM window gets back exactly what was posted; the desk's own windows hear it in their
    // terms.
    if (hasPmProcedure(desk, id))
        return postMessage(desk, id, dialectMessage(msg), reinterpret_cast<std::uintptr_t>(mp1),
                           reinterpret_cast<std::intptr_t>(mp2));
    Message m = fromPm(desk, hwnd, msg, mp1, mp2);
    return postMessage(desk, m.window, m.id, m.first, m.second);
}

MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    Desk& desk = current();
    WindowId id = toWindow(hwnd);
    if (!desk.windows.exists(id))
        return nullptr;
    switch (msg) {
    case WM_CREATE: return MRFROMSHORT(FALSE);
    // Closing a window ends the program's loop; the program destroys what it made after it.
    case WM_CLOSE: postQuit(desk, 0); return nullptr;
    case WM_MOUSEMOVE: desk.input.pointer.shape = kArrowPointer; return MRFROMSHORT(TRUE);
    default: break;
    }
    Message m = fromPm(desk, hwnd, msg, mp1, mp2);
    if (isDialect(m.id))
        return nullptr;
    m.time = std::uint32_t(desk.clock.now());
    m.pointer = desk.input.pointer.at;
    return reinterpret_cast<MRESULT>(defaultProcedure(desk, id, m));
}

ULONG WinStartTimer(HAB, HWND hwnd, ULONG id, ULONG timeout)
{
    Desk& desk = current();
    WindowId window = toWindow(hwnd);
    if (window == 0 || !desk.windows.exists(window) || id == 0)
        return 0;
    if (!desk.timers.set(window, id, Millis(timeout), desk.clock.now()))
        return 0;
    return id;
}

BOOL WinStopTimer(HAB, HWND hwnd, ULONG id)
{
    return current().timers.kill(toWindow(hwnd), id) ? TRUE : FALSE;
}
