// Dialogs under Win32's names: templates in dialog units made into the desk's dialogs, the
// program's dialog procedure in front of the dialog manager's defaults, modal and modeless.

#include <charconv>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include "desk/desk.h"
#include "desk/dialog/dialog.h"
#include "desk/dialog/modal_loop.h"
#include "desk/dialog/navigation.h"
#include "desk/message_sending.h"
#include "desk/widgets/control.h"
#include "desk/winapi/codepage.h"
#include "desk/winapi/controls.h"
#include "desk/winapi/handles.h"
#include "desk/winapi/translate.h"
#include "desk/winapi/window_procedure.h"
#include "desk/window_manager.h"

using namespace desk;
using namespace desk::winapi;

namespace {

// Null means the window carries no dialog record. EndDialog, IsDialogMessage and MapDialogRect
// test for that and answer FALSE.
dialog::DialogRecord* recordOf(HWND window)
{
    return dialog::dialogRecordOf(current(), toWindow(window));
}

// Position and size are copied as the template gives them, still in dialog units. The raw style
// bits go along in dialectStyle beside the translated flags, so a later reader can still test the
// Win32 bits themselves.
dialog::ItemLayout itemLayout(const DialogItemTemplate& t)
{
    dialog::ItemLayout item;
    item.className = std::string(t.className);
    item.text = fromAnsi(t.text);
    item.id = t.id;
    item.x = t.x;
    item.y = t.y;
    item.width = t.width;
    item.height = t.height;
    // The second argument marks the window as a child, which a dialog item is by definition;
    // MCIWndCreate passes its parent test in the same place.
    item.flags = deskFlags(t.style, true);
    item.tabStop = (t.style & WS_TABSTOP) != 0;
    item.group = (t.style & WS_GROUP) != 0;
    item.dialectStyle = t.style;
    item.dialectExStyle = t.extendedStyle;
    return item;
}

// Turns a template into a layout without converting any units. The owner matters here just for
// choosing what the position is measured from.
dialog::Layout layoutOf(const DialogTemplate& t, HWND owner)
{
    dialog::Layout layout;
    layout.caption = fromAnsi(t.caption);
    layout.font = &findFont(t.fontFace, t.pointSize);
    WindowFlags flags = kPopup;
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME together, so the whole mask is compared. A
    // plain non-zero test would give a caption to a dialog that asks for a border alone.
    if ((t.style & WS_CAPTION) == WS_CAPTION)
        flags |= kCaption;
    // WS_DLGFRAME is one of the two bits of WS_CAPTION, so a captioned dialog takes this branch
    // and gets the dialog frame. The thin border is left for WS_BORDER without any of these three
    // styles.
    if ((t.style & DS_MODALFRAME) || (t.style & WS_DLGFRAME) ||
        (t.extendedStyle & WS_EX_DLGMODALFRAME))
        flags |= kDialogFrame;
    else if (t.style & WS_BORDER)
        flags |= kBorder;
    if (t.style & WS_SYSMENU)
        flags |= kSystemMenu;
    if (t.style & WS_VISIBLE)
        flags |= kVisible;
    layout.flags = flags;
    layout.dialectStyle = t.style;
    layout.dialectExStyle = t.extendedStyle;
    // DS_CENTER wins over everything else. Without it, an owned dialog is placed from its owner's
    // client area unless DS_ABSALIGN is set; with no owner, DS_ABSALIGN changes nothing, as the
    // position is the screen's either way.
    layout.placement = (t.style & DS_CENTER) ? dialog::Placement::Centred
                       : (owner != nullptr && !(t.style & DS_ABSALIGN))
                           ? dialog::Placement::OwnerClient
                           : dialog::Placement::Screen;
    layout.x = t.x;
    layout.y = t.y;
    layout.width = t.width;
    layout.height = t.height;
    for (const DialogItemTemplate& item : t.items)
        layout.items.push_back(itemLayout(item));
    return layout;
}

// For these five messages the dialog procedure returns a brush handle and not a handled flag, so
// programProcedure must pass its return value on before looking at DWL_MSGRESULT.
bool isColourMessage(UINT message)
{
    return message == WM_CTLCOLORDLG || message == WM_CTLCOLORSTATIC ||
           message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX || message == WM_CTLCOLORBTN;
}

// Sets a dialog's DWL_MSGRESULT, which lives in its window's facade word; the old value.
LONG_PTR messageResult(WindowId dialog, LONG_PTR value)
{
    // The procedure may destroy its own dialog while it runs. The second call from
    // programProcedure then finds no window, and the answer is 0 with nothing to restore.
    Window* w = current().windows.find(dialog);
    if (w == nullptr)
        return 0;
    return std::exchange(w->dialectData, value);
}

// The program's dialog procedure in the desk's terms: what it handled, or nothing.
dialog::DialogProcedure programProcedure(DLGPROC procedure)
{
    // An empty optional hands the message on to the dialog manager's defaults; a value ends it
    // here. A null procedure counts as one that handles nothing.
    return [procedure](WindowId id, const Message& m) -> std::optional<std::intptr_t> {
        // Holds what the translated message points to, so it has to outlive the call to the
        // procedure.
        Scratch scratch;
        Win32Message w = toWin32(m, scratch);
        // The answer the procedure leaves in DWL_MSGRESULT is this message's alone: a message
        // sent meanwhile has its own, and the one before comes back afterwards.
        LONG_PTR before = messageResult(id, 0);
        INT_PTR handled = procedure ? procedure(toHWND(id), w.message, w.wParam, w.lParam) : FALSE;
        // Reads the answer and puts the outer one back in a single exchange. If the procedure sets
        // 5 for one message and then sends another, the inner call saves 5, starts from 0 and
        // restores 5, so the outer message still answers 5.
        LONG_PTR answer = messageResult(id, before);
        // A colour message is answered with the brush itself.
        if (isColourMessage(w.message))
            return handled;
        // For background erasing, a non-zero return by itself says the work is done, so the result
        // is 1 whatever DWL_MSGRESULT holds.
        if (handled)
            return m.id == MessageId::EraseBackground ? 1 : answer;
        // The program counts characters in its own code page, so the length is taken after
        // conversion and not from the desk's text.
        if (w.message == WM_GETTEXTLENGTH)
            return LRESULT(toAnsi(current().windows.find(id)->text).size());
        // An unhandled message that belongs to the dialect is answered 0 here and does not reach
        // the dialog manager's defaults.
        if (isDialect(m.id))
            return 0;
        return std::nullopt;
    };
}

// There are two results, and callers need both. If `made` stays null, no dialog was created; if
// `made` is set but the returned handle is null, the dialog was created and then destroyed during
// WM_INITDIALOG, and its record still holds the result.
HWND createFromTemplate(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC procedure,
                        LPARAM param, std::shared_ptr<dialog::DialogRecord>& made)
{
    Desk& desk = current();
    registerControlClasses();
    // Templates are looked up by number, so a name given as a real string fails before anything is
    // created.
    if (!IS_INTRESOURCE(name))
        return nullptr;
    const DialogTemplate* t = desk.resources.dialog(toModule(instance), int(resourceNumber(name)));
    if (t == nullptr)
        return nullptr;
    auto record = std::make_shared<dialog::DialogRecord>();
    record->procedure = programProcedure(procedure);
    dialog::Layout layout = layoutOf(*t, owner);
    layout.module = toModule(instance);
    WindowId frame = dialog::createDialog(desk, record, layout, toWindow(owner));
    if (frame == 0)
        return nullptr;
    HWND window = toHWND(frame);
    // The callbacks capture the window handle and not the record. A shared pointer to the record
    // stored inside the record itself would keep it alive for good.
    record->dialog.command = [window](int id, WindowId control) {
        sendWin32(window, WM_COMMAND, MAKEWPARAM(WORD(id), BN_CLICKED),
                  reinterpret_cast<LPARAM>(toHWND(control)));
    };
    // The program chooses the dialog's background through WM_CTLCOLORDLG. A procedure that returns
    // 0 yields object 0, meaning no brush of its own.
    record->dialog.background = [window](ContextId dc) {
        LRESULT brush = sendWin32(window, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(toHDC(dc)),
                                  reinterpret_cast<LPARAM>(window));
        return toObject(reinterpret_cast<const void*>(brush));
    };
    // The first tab stop is found before the procedure runs, because WM_INITDIALOG carries it in
    // wParam.
    HWND first = toHWND(dialog::nextTabItem(desk, record->dialog, 0, false));
    // WM_INITDIALOG is called directly, so its plain return value is seen here: TRUE asks for the
    // default focus, FALSE means the program has placed the focus itself. The procedure may have
    // destroyed the dialog, hence the check before focusing.
    if (procedure && procedure(window, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param) &&
        desk.windows.exists(frame))
        dialog::focusFirst(desk, record->dialog);
    // Set even when the window is already gone, so that DialogBoxParam can still read the result.
    made = record;
    return desk.windows.exists(frame) ? window : nullptr;
}

// The message in the desk's terms; what it points to lives in `scratch`.
Message deskMessageOf(const MSG& msg, Scratch& scratch)
{
    Message m = fromWin32(msg.hwnd, msg.message, msg.wParam, msg.lParam, scratch);
    // The key's own modifiers, which Win32's key messages do not carry.
    if (m.id == MessageId::KeyDown || m.id == MessageId::KeyUp || m.id == MessageId::SysKeyDown)
        m.second |= current().input.keyModifiers;
    // The translation is given just the window, number and two parameters, so the time and pointer
    // position are carried over from the MSG separately.
    m.time = msg.time;
    m.pointer = {msg.pt.x, msg.pt.y};
    return m;
}

} // namespace

INT_PTR DialogBoxParam(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC procedure, LPARAM param)
{
    Desk& desk = current();
    std::shared_ptr<dialog::DialogRecord> record;
    HWND window = createFromTemplate(instance, name, owner, procedure, param, record);
    // No record means that creation failed, which Win32 reports as -1.
    if (record == nullptr)
        return -1;
    // The dialog ended inside WM_INITDIALOG, so there is no window to run a loop for, and the
    // result comes straight from the record.
    if (window == nullptr)
        return record->dialog.result;
    // The owner that is disabled is the owner's top-level window.
    WindowId ownerTop = owner ? desk.windows.topLevelOf(toWindow(owner)) : 0;
    return dialog::runModal(desk, record->dialog, ownerTop);
}

HWND CreateDialogParam(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC procedure, LPARAM param)
{
    std::shared_ptr<dialog::DialogRecord> record;
    HWND window = createFromTemplate(instance, name, owner, procedure, param, record);
    const Window* w = window ? current().windows.find(toWindow(window)) : nullptr;
    // This runs after WM_INITDIALOG and tests the style kept on the window. A dialog destroyed by
    // that message has a null handle and is passed over.
    if (w != nullptr && (w->dialectStyle & WS_VISIBLE))
        showWindow(current(), toWindow(window), ShowCommand::Show);
    return window;
}

BOOL EndDialog(HWND window, INT_PTR result)
{
    dialog::DialogRecord* record = recordOf(window);
    if (record == nullptr)
        return FALSE;
    dialog::endDialog(current(), record->dialog, result);
    return TRUE;
}

// TRUE tells the program's message loop that the message has been dealt with and must not be
// translated or dispatched again.
BOOL IsDialogMessage(HWND window, MSG* message)
{
    dialog::DialogRecord* record = recordOf(window);
    if (record == nullptr || message == nullptr)
        return FALSE;
    Desk& desk = current();
    Scratch scratch;
    Message m = deskMessageOf(*message, scratch);
    // Messages without a window, or for windows outside this dialog, are left to the caller's own
    // loop.
    if (m.window == 0 || !desk.windows.isDescendant(m.window, toWindow(window)))
        return FALSE;
    // Message filters come before keyboard navigation; a message that one of them takes does not
    // reach the dialog.
    if (filterMessage(desk, m, FilterContext::Dialog))
        return TRUE;
    return dialog::dialogMessage(desk, record->dialog, m) ? TRUE : FALSE;
}

// Searches direct children, not deeper descendants. When two children share an id, the first in
// the window's child list wins.
HWND GetDlgItem(HWND window, int id)
{
    Desk& desk = current();
    const Window* w = desk.windows.find(toWindow(window));
    if (w == nullptr)
        return nullptr;
    for (WindowId child : w->children)
        if (desk.windows.find(child)->controlId == id)
            return toHWND(child);
    return nullptr;
}

// 0 stands both for an unknown window and for a control whose id is 0.
int GetDlgCtrlID(HWND control)
{
    const Window* w = current().windows.find(toWindow(control));
    return w ? w->controlId : 0;
}

BOOL SetDlgItemText(HWND window, int id, LPCSTR text)
{
    HWND item = GetDlgItem(window, id);
    return item ? SetWindowText(item, text) : FALSE;
}

UINT GetDlgItemText(HWND window, int id, LPSTR buffer, int size)
{
    HWND item = GetDlgItem(window, id);
    if (item == nullptr) {
        // A missing item leaves the caller with an empty string to read. With a size of 0 there is
        // no room even for the terminator, so the buffer is untouched.
        if (buffer && size > 0)
            buffer[0] = '\0';
        return 0;
    }
    return UINT(GetWindowText(item, buffer, size));
}

// 0 is both a valid number and the failure result, so `translated` is what tells them apart. "
// 42" gives 42 and TRUE; "42 " and "42x" give 0 and FALSE.
UINT GetDlgItemInt(HWND window, int id, BOOL* translated, BOOL signedValue)
{
    if (translated)
        *translated = FALSE;
    HWND item = GetDlgItem(window, id);
    if (item == nullptr)
        return 0;
    char text[64] = {};
    GetWindowText(item, text, sizeof text);
    // Leading spaces are skipped; the rest must be the number and nothing else.
    const char* start = text;
    while (*start == ' ')
        ++start;
    const char* end = text + std::strlen(text);
    if (start == end)
        return 0;
    if (signedValue) {
        long long v = 0;
        auto [stop, error] = std::from_chars(start, end, v);
        // Parsing in 64 bits lets the range be checked afterwards: 2147483648 parses, then fails
        // against INT32_MAX. Comparing `stop` with `end` rejects trailing characters, and a
        // leading plus sign is refused by from_chars.
        if (error != std::errc() || stop != end || v < INT32_MIN || v > INT32_MAX)
            return 0;
        if (translated)
            *translated = TRUE;
        // A negative number travels as its bit pattern: -1 is returned as 0xFFFFFFFF, and the
        // caller casts it back to int.
        return UINT(int(v));
    }
    unsigned long long v = 0;
    auto [stop, error] = std::from_chars(start, end, v);
    // from_chars takes no minus sign for an unsigned type, so "-1" fails here, as does 4294967296,
    // one past the limit.
    if (error != std::errc() || stop != end || v > UINT32_MAX)
        return 0;
    if (translated)
        *translated = TRUE;
    return UINT(v);
}

BOOL SetDlgItemInt(HWND window, int id, UINT value, BOOL signedValue)
{
    // The same bits read two ways: 0xFFFFFFFF becomes "-1" when signed and "4294967295" when not.
    std::string text = signedValue ? std::to_string(int(value)) : std::to_string(value);
    return SetDlgItemText(window, id, text.c_str());
}

LRESULT SendDlgItemMessage(HWND window, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND item = GetDlgItem(window, id);
    // A missing item answers 0, which the caller cannot tell from a control that answered 0.
    return item ? SendMessage(item, message, wParam, lParam) : 0;
}

BOOL MapDialogRect(HWND window, RECT* rect)
{
    dialog::DialogRecord* record = recordOf(window);
    if (record == nullptr || rect == nullptr)
        return FALSE;
    // The units belong to this dialog, so the same rectangle can map to different pixels in
    // another. The rectangle is converted in place.
    dialog::BaseUnits u = record->dialog.units;
    *rect = {dialog::unitsToPixelsX(rect->left, u), dialog::unitsToPixelsY(rect->top, u),
             dialog::unitsToPixelsX(rect->right, u), dialog::unitsToPixelsY(rect->bottom, u)};
    return TRUE;
}

BOOL CheckRadioButton(HWND window, int first, int last, int check)
{
    // Checked before any button is touched, so a wrong id leaves the group as it was.
    if (GetDlgItem(window, check) == nullptr)
        return FALSE;
    // With ids 101 to 103 and 102 to check, the buttons get unchecked, checked, unchecked in that
    // order. Gaps in the id range are skipped.
    for (int id = first; id <= last; ++id)
        if (HWND item = GetDlgItem(window, id))
            SendMessage(item, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED, 0);
    return TRUE;
}
