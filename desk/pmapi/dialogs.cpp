// Dialogs under PM's names: templates in dialog units counted from the lower left corner made
// into the desk's dialogs, the program's dialog procedure in front of the dialog manager, and
// the readings and writings of a dialog's items.

#include <algorithm>
#include <cstring>
#include <memory>

#include "desk/desk.h"
#include "desk/dialog/dialog.h"
#include "desk/dialog/modal_loop.h"
#include "desk/dialog/navigation.h"
#include "desk/frame.h"
#include "desk/message_sending.h"
#include "desk/pmapi/codepage.h"
#include "desk/pmapi/controls.h"
#include "desk/pmapi/handles.h"
#include "desk/pmapi/session.h"
#include "desk/pmapi/translate.h"
#include "desk/pmapi/window_procedure.h"
#include "desk/widgets/control.h"
#include "desk/window_manager.h"

using namespace desk;
using namespace desk::pmapi;

namespace {

dialog::DialogRecord* recordOf(HWND window)
{
    return dialog::dialogRecordOf(current(), toWindow(window));
}

WindowFlags frameFlags(ULONG style, ULONG create)
{
    WindowFlags f = kPopup;
    if (create & FCF_TITLEBAR)
        f |= kCaption;
    if (create & FCF_SYSMENU)
        f |= kSystemMenu;
    if ((style & FS_SIZEBORDER) || (create & FCF_SIZEBORDER))
        f |= kSizingFrame;
    else if ((style & FS_DLGBORDER) || (create & FCF_DLGBORDER))
        f |= kDialogFrame;
    else if ((style & FS_BORDER) || (create & FCF_BORDER))
        f |= kBorder;
    if (style & WS_VISIBLE)
        f |= kVisible;
    return f;
}

// A template's rectangle in pixels, its bottom edge `bottom` units above the foot of an area
// `height` pixels high: PM maps each of x, y, cx and cy to pixels and counts from the foot.
Rect itemRect(const DialogItemTemplate& t, dialog::BaseUnits base, int height)
{
    int left = dialog::unitsToPixelsX(t.x, base);
    int width = dialog::unitsToPixelsX(t.width, base);
    int bottom = dialog::unitsToPixelsY(t.y, base);
    int tall = dialog::unitsToPixelsY(t.height, base);
    Rect r = Rect::fromSize(left, height - bottom - tall, width, tall);
    // The border of an entry field with a margin lies around the rectangle its text takes.
    if (t.className == WC_ENTRYFIELD && (t.style & ES_MARGIN)) {
        Size m = entryFieldMargin();
        r = {r.left - m.width, r.top - m.height, r.right + m.width, r.bottom + m.height};
    }
    return r;
}

// The template as the desk's layout, in pixels. The template's size is the area inside the
// frame; its place is the frame's lower left corner on the screen, and a dialog that would
// stand partly off the screen is moved onto it.
dialog::Layout layoutOf(Desk& desk, const DialogTemplate& t, ModuleId module)
{
    const Font& font = pmDialogFont();
    dialog::BaseUnits base = dialog::baseUnitsOf(font);
    dialog::Layout layout;
    layout.inPixels = true;
    layout.font = &font;
    layout.module = module;
    layout.caption = std::string(t.caption);
    layout.flags = frameFlags(t.style, t.extendedStyle);
    layout.dialectStyle = t.style;
    layout.dialectExStyle = t.extendedStyle;
    layout.placement = dialog::Placement::Screen;
    layout.width = dialog::unitsToPixelsX(t.width, base);
    layout.height = dialog::unitsToPixelsY(t.height, base);

    Window probe;
    probe.flags = layout.flags;
    Insets in = frameInsets(desk, probe);
    int frameWidth = layout.width + in.left + in.right;
    int frameHeight = layout.height + in.top + in.bottom;
    int left = dialog::unitsToPixelsX(t.x, base);
    const Size screen = screenSize(desk);
    int top = screen.height - dialog::unitsToPixelsY(t.y, base) - frameHeight;
    layout.x = std::clamp(left, 0, std::max(0, screen.width - frameWidth));
    layout.y = std::clamp(top, 0, std::max(0, screen.height - frameHeight));

    for (const DialogItemTemplate& item : t.items) {
        dialog::ItemLayout i;
        i.className = std::string(item.className);
        i.text = std::string(item.text);
        i.id = item.id;
        Rect r = itemRect(item, base, layout.height);
        i.x = r.left;
        i.y = r.top;
        i.width = r.width();
        i.height = r.height();
        i.flags = deskFlags(item.style, true);
        i.tabStop = (item.style & WS_TABSTOP) != 0;
        i.group = (item.style & WS_GROUP) != 0;
        i.dialectStyle = item.style;
        layout.items.push_back(std::move(i));
    }
    return layout;
}

// The program's procedure, as the dialog's window holds it now (a subclass may have replaced
// it), in the desk's terms. A PM dialog procedure answers every message itself, passing on
// what it leaves to WinDefDlgProc; the desk's own messages never reach it.
dialog::DialogProcedure programProcedure()
{
    return [](WindowId id, const Message& m) -> std::optional<std::intptr_t> {
        Desk& desk = current();
        const Window* w = desk.windows.find(id);
        if (w == nullptr || w->dialectProcedure == 0)
            return std::nullopt;
        Scratch scratch;
        PmMessage pm = toPm(desk, m, scratch);
        if (!pm.known)
            return std::nullopt;
        auto procedure = reinterpret_cast<PFNWP>(w->dialectProcedure);
        return reinterpret_cast<std::intptr_t>(procedure(toHWND(id), pm.msg, pm.mp1, pm.mp2));
    };
}

// The control WM_INITDLG names for the focus: the first tab stop that can take it once the
// dialog shows.
HWND firstTabStop(Desk& desk, const dialog::Dialog& d)
{
    for (const dialog::Item& item : d.items) {
        const Window* w = desk.windows.find(item.window);
        if (item.tabStop && w != nullptr && !(w->flags & kDisabled))
            return toHWND(item.window);
    }
    return NULLHANDLE;
}

// Makes the dialog and tells it WM_INITDLG; the record keeps it alive. Null when it cannot be
// made or its procedure destroyed it.
std::shared_ptr<dialog::DialogRecord> loadDialog(HWND owner, PFNWP procedure, HMODULE module,
                                                 ULONG id, PVOID createParams, HWND& made)
{
    made = NULLHANDLE;
    Desk& desk = current();
    if (!hasSession() || procedure == nullptr)
        return nullptr;
    registerControlClasses();
    ModuleId resources = module == NULLHANDLE ? session().module : ModuleId(module);
    const DialogTemplate* t = desk.resources.dialog(resources, int(id));
    if (t == nullptr)
        return nullptr;
    auto record = std::make_shared<dialog::DialogRecord>();
    record->procedure = programProcedure();
    WindowId ownerTop = owner != NULLHANDLE && desk.windows.exists(toWindow(owner))
                            ? desk.windows.topLevelOf(toWindow(owner))
                            : 0;
    WindowId frame = dialog::createDialog(desk, record, layoutOf(desk, *t, resources), ownerTop);
    if (frame == 0)
        return nullptr;
    // The dialog's window id is its template's, so WinWindowFromID finds it among its
    // parent's windows.
    desk.windows.find(frame)->dialectProcedure = reinterpret_cast<std::uintptr_t>(procedure);
    desk.windows.find(frame)->controlId = int(id);
    HWND window = toHWND(frame);
    // Enter with no default button, Esc and Close come to the procedure as the command of the
    // button with that id, or of none.
    record->dialog.command = [window](int command, WindowId button) {
        USHORT source = button != 0 ? CMDSRC_PUSHBUTTON : CMDSRC_OTHER;
        sendPm(window, WM_COMMAND, MPFROMSHORT(USHORT(command)), MPFROM2SHORT(source, FALSE));
    };
    MRESULT focusSet =
        sendPm(window, WM_INITDLG, MPFROMHWND(firstTabStop(desk, record->dialog)), createParams);
    if (!desk.windows.exists(frame))
        return record;
    if (focusSet == nullptr)
        dialog::focusFirst(desk, record->dialog);
    made = window;
    return record;
}

// A text as a number of PM's SHORT readings.
bool readShort(const std::string& text, bool signedValue, SHORT& value)
{
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string::npos)
        return false;
    bool negative = false;
    if (signedValue && (text[at] == '-' || text[at] == '+'))
        negative = text[at++] == '-';
    if (at == text.size())
        return false;
    long v = 0;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9')
            return false;
        v = v * 10 + (text[at] - '0');
        if (v > 65535)
            return false;
    }
    if (negative)
        v = -v;
    if (signedValue ? (v < -32768 || v > 32767) : v > 65535)
        return false;
    value = SHORT(USHORT(v));
    return true;
}

} // namespace

HWND WinLoadDlg(HWND, HWND owner, PFNWP procedure, HMODULE module, ULONG id, PVOID createParams)
{
    HWND made = NULLHANDLE;
    std::shared_ptr<dialog::DialogRecord> record =
        loadDialog(owner, procedure, module, id, createParams, made);
    if (made != NULLHANDLE && (current().windows.find(toWindow(made))->dialectStyle & WS_VISIBLE))
        showWindow(current(), toWindow(made), ShowCommand::Show);
    return made;
}

ULONG WinDlgBox(HWND, HWND owner, PFNWP procedure, HMODULE module, ULONG id, PVOID createParams)
{
    Desk& desk = current();
    HWND made = NULLHANDLE;
    std::shared_ptr<dialog::DialogRecord> record =
        loadDialog(owner, procedure, module, id, createParams, made);
    if (record == nullptr)
        return DID_ERROR;
    // Dismissed while it was being made: its result, and nothing to run.
    if (made == NULLHANDLE || record->dialog.ended) {
        if (made != NULLHANDLE)
            destroyWindow(desk, toWindow(made));
        return record->dialog.ended ? ULONG(record->dialog.result) : DID_ERROR;
    }
    WindowId ownerTop = owner != NULLHANDLE && desk.windows.exists(toWindow(owner))
                            ? desk.windows.topLevelOf(toWindow(owner))
                            : 0;
    return ULONG(dialog::runModal(desk, record->dialog, ownerTop));
}

BOOL WinDismissDlg(HWND window, ULONG result)
{
    dialog::DialogRecord* record = recordOf(window);
    if (record == nullptr)
        return FALSE;
    Desk& desk = current();
    dialog::endDialog(desk, record->dialog, std::intptr_t(result));
    // A modeless dialog is only hidden; a modal one goes when its loop returns.
    if (!record->dialog.modal)
        showWindow(desk, toWindow(window), ShowCommand::Hide);
    return TRUE;
}

MRESULT WinDefDlgProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    dialog::DialogRecord* record = recordOf(window);
    if (record == nullptr)
        return WinDefWindowProc(window, msg, mp1, mp2);
    switch (msg) {
    case WM_INITDLG: return MRFROMSHORT(FALSE);
    // A command the procedure leaves ends the dialog with the command's number.
    case WM_COMMAND: WinDismissDlg(window, SHORT1FROMMP(mp1)); return nullptr;
    case WM_CONTROL: return nullptr;
    default: break;
    }
    Desk& desk = current();
    Message m = fromPm(desk, window, msg, mp1, mp2);
    if (isDialect(m.id))
        return nullptr;
    m.time = std::uint32_t(desk.clock.now());
    m.pointer = desk.input.pointer.at;
    return reinterpret_cast<MRESULT>(dialog::defaultDialogProcedure(desk, record->dialog, m));
}

BOOL WinQueryDlgItemShort(HWND dialog, ULONG id, SHORT* result, BOOL signedValue)
{
    HWND item = WinWindowFromID(dialog, id);
    if (item == NULLHANDLE || result == nullptr)
        return FALSE;
    SHORT value = 0;
    if (!readShort(windowText(current(), toWindow(item)), signedValue != FALSE, value))
        return FALSE;
    *result = value;
    return TRUE;
}

ULONG WinQueryDlgItemText(HWND dialog, ULONG id, LONG size, PSZ buffer)
{
    HWND item = WinWindowFromID(dialog, id);
    if (item == NULLHANDLE) {
        if (buffer != nullptr && size > 0)
            buffer[0] = '\0';
        return 0;
    }
    return ULONG(WinQueryWindowText(item, size, buffer));
}

LONG WinQueryDlgItemTextLength(HWND dialog, ULONG id)
{
    HWND item = WinWindowFromID(dialog, id);
    return item == NULLHANDLE ? 0 : WinQueryWindowTextLength(item);
}

BOOL WinSetDlgItemText(HWND dialog, ULONG id, PCSZ text)
{
    HWND item = WinWindowFromID(dialog, id);
    return item == NULLHANDLE ? FALSE : WinSetWindowText(item, text);
}

MRESULT WinSendDlgItemMsg(HWND dialog, ULONG id, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    HWND item = WinWindowFromID(dialog, id);
    return item == NULLHANDLE ? nullptr : WinSendMsg(item, msg, mp1, mp2);
}

BOOL WinEnableControl(HWND dialog, ULONG id, BOOL enable)
{
    HWND item = WinWindowFromID(dialog, id);
    return item == NULLHANDLE ? FALSE : WinEnableWindow(item, enable);
}
