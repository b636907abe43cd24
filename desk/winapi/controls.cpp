// EDIT, BUTTON, STATIC, LISTBOX, COMBOBOX and the up-down: each class makes its widget when
// a window of it is created, turns the class's messages into calls on the widget and the
// widget's notifications into WM_COMMAND, WM_NOTIFY and WM_VSCROLL to the parent.

#include "desk/winapi/controls.h"

#include <cstring>
#include <optional>

#include "desk/desk.h"
#include "desk/message_sending.h"
#include "desk/nonclient/default_procedure.h"
#include "desk/widgets/binding.h"
#include "desk/widgets/button.h"
#include "desk/widgets/combo_box.h"
#include "desk/widgets/edit.h"
#include "desk/widgets/group_box.h"
#include "desk/widgets/list_box.h"
#include "desk/widgets/static_text.h"
#include "desk/widgets/up_down.h"
#include "desk/winapi/codepage.h"
#include "desk/winapi/handles.h"
#include "desk/winapi/window_procedure.h"
#include "desk/window_manager.h"

using namespace desk;
using namespace desk::widgets;

namespace desk::winapi {

namespace {

// Copies a text into a program's buffer, as LB_GETTEXT and CB_GETLBTEXT do: no size given,
// the buffer is as long as the text's length said.
LRESULT copyOut(const std::string& utf8, LPARAM buffer)
{
    // The answer counts ANSI bytes without the terminator, and a null buffer yields just that
    // count. For "abc" four bytes are written and 3 is returned, so the program's buffer needs one
    // byte more than the length it was told.
    std::string ansi = toAnsi(utf8);
    if (buffer != 0) {
        std::memcpy(reinterpret_cast<char*>(buffer), ansi.data(), ansi.size());
        reinterpret_cast<char*>(buffer)[ansi.size()] = '\0';
    }
    return LRESULT(ansi.size());
}

// A null pointer reads as the empty text, so adding or replacing with null works with "".
std::string textIn(LPARAM text)
{
    return fromAnsi(text ? reinterpret_cast<const char*>(text) : "");
}

// Packs the notification as Win32 does: control id in the low word of wParam, code in the high
// word, the control's handle in lParam. A control that is gone or has no parent tells nobody.
void command(WindowId control, WORD code)
{
    Desk& desk = current();
    const Window* w = desk.windows.find(control);
    if (w == nullptr || w->parent == 0)
        return;
    sendWin32(toHWND(w->parent), WM_COMMAND, MAKEWPARAM(WORD(w->controlId), code),
              reinterpret_cast<LPARAM>(toHWND(control)));
}

// Sends a coming change as WM_NOTIFY and a finished one as WM_VSCROLL. Only the first has an
// answer that counts, so the parent's result is handed back to the widget there; in Win32 a
// nonzero one refuses the change.
LRESULT upDownNotice(WindowId control, Notification what, int value, int delta)
{
    Desk& desk = current();
    const Window* w = desk.windows.find(control);
    if (w == nullptr || w->parent == 0)
        return 0;
    HWND parent = toHWND(w->parent);
    if (what == Notification::DeltaPosition) {
        // The record lives on this stack frame, so the parent may use it only while it handles the
        // message.
        NMUPDOWN n{{toHWND(control), UINT_PTR(w->controlId), UDN_DELTAPOS}, value, delta};
        return sendWin32(parent, WM_NOTIFY, WPARAM(w->controlId), reinterpret_cast<LPARAM>(&n));
    }
    LPARAM from = reinterpret_cast<LPARAM>(toHWND(control));
    // The position comes first and the end of scrolling second, both with the same value. It is
    // cut to 16 bits: -1 arrives as 65535, and the parent must read the word as signed to get -1
    // back.
    sendWin32(parent, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, WORD(value)), from);
    sendWin32(parent, WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, WORD(value)), from);
    return 0;
}

// The one function through which widgets report, given to each of them by hostWith. Everything but
// the up-down's two notifications becomes a WM_COMMAND or nothing, and answers 0.
LRESULT notice(WindowId control, Notification what, int value, int delta)
{
    switch (what) {
    case Notification::Clicked: command(control, BN_CLICKED); return 0;
    case Notification::Changed: command(control, EN_CHANGE); return 0;
    // One code serves list boxes and combo boxes, since LBN_SELCHANGE and CBN_SELCHANGE are the
    // same number in Win32, as are the two double click codes.
    case Notification::SelectionChanged: command(control, LBN_SELCHANGE); return 0;
    case Notification::DoubleClicked: command(control, LBN_DBLCLK); return 0;
    case Notification::DeltaPosition:
    case Notification::Scrolled: return upDownNotice(control, what, value, delta);
    case Notification::FocusGained: command(control, EN_SETFOCUS); return 0;
    case Notification::FocusLost: command(control, EN_KILLFOCUS); return 0;
    case Notification::DroppedDown: command(control, CBN_DROPDOWN); return 0;
    case Notification::ClosedUp: command(control, CBN_CLOSEUP); return 0;
    case Notification::Filled: return 0; // Win32's edits do not move on by themselves
    case Notification::Spun:
    case Notification::SpinEnded: return 0; // Win32 has no spin buttons
    }
    return 0;
}

// The parent chooses the colours with a WM_CTLCOLOR message.
Colourer colourWith(UINT message)
{
    // Just the message number is captured; window and parent are looked up at each call, so a
    // control that has gone or has no parent gets 0 instead of a stale handle. The parent's answer
    // is taken as a brush handle and turned into a desk object.
    return [message](WindowId control, ContextId dc) -> ObjectId {
        const Window* w = current().windows.find(control);
        if (w == nullptr || w->parent == 0)
            return 0;
        LRESULT brush = sendWin32(toHWND(w->parent), message, reinterpret_cast<WPARAM>(toHDC(dc)),
                                  reinterpret_cast<LPARAM>(toHWND(control)));
        return toObject(reinterpret_cast<const void*>(brush));
    };
}

// A message of 0 leaves the colourer empty, so the parent is never asked for colours; list boxes,
// combo boxes and up-downs are made this way.
ControlHost hostWith(UINT colourMessage)
{
    return {notice, colourMessage ? colourWith(colourMessage) : Colourer{}};
}

// What every control answers alike in Win32's words.
bool common(WindowId id, UINT message, LRESULT& result)
{
    // Measured in ANSI bytes, not in the UTF-8 the window keeps, so that it matches the buffer a
    // program needs for the text.
    if (message == WM_GETTEXTLENGTH) {
        const Window* w = current().windows.find(id);
        result = w ? LRESULT(toAnsi(w->text).size()) : 0;
        return true;
    }
    // True means the message is dealt with, even though the result is 0. No font is stored, and
    // WM_GETFONT's 0 is Win32's way of saying the system font is in use.
    if (message == WM_SETFONT || message == WM_GETFONT) {
        result = 0;
        return true;
    }
    return false;
}

// The class procedure of a control class: the widget made from the window on Create, the
// class's messages in Win32's numbers answered by `speak` or by what every control answers.
template <class Widget, class Make, class Speak>
Procedure controlClass(Make make, Speak speak)
{
    // The maker reads the window's styles before the border flag is cleared below.
    widgets::WidgetMaker<Widget> maker = [make](Window& w) {
        std::shared_ptr<Widget> widget = make(w);
        // The controls draw their own edges; a plain border would sit outside them.
        w.flags &= ~kBorder;
        return widget;
    };
    widgets::Speaker<Widget> speaker = [speak](Desk&, WindowId id, Widget& widget,
                                               const Message& m) -> std::optional<std::intptr_t> {
        // What all controls share is tried first, so a class's own `speak` never sees those
        // messages. Its result is always wrapped as an answer: a number it does not know yields 0,
        // not an empty optional.
        LRESULT result = 0;
        if (common(id, dialectNumber(m.id), result))
            return result;
        return speak(widget, id, dialectNumber(m.id), m.first, m.second);
    };
    return widgets::widgetClassProcedure(maker, speaker);
}

// Reads the program's own style bits and not w.flags, where controlClass clears the border.
bool bordered(const Window& w)
{
    return (w.dialectStyle & WS_BORDER) || (w.dialectExStyle & WS_EX_CLIENTEDGE);
}

Procedure editClass()
{
    auto make = [](const Window& w) {
        EditOptions o;
        o.autoScroll = (w.dialectStyle & ES_AUTOHSCROLL) != 0;
        o.readOnly = (w.dialectStyle & ES_READONLY) != 0;
        o.sunkenBorder = bordered(w);
        // A read-only edit asks its parent for colours with the message of static texts, as on
        // Win32.
        return std::make_shared<Edit>(o,
                                      hostWith(o.readOnly ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT));
    };
    auto speak = [](Edit& e, WindowId id, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        Desk& desk = current();
        switch (message) {
        case EM_LIMITTEXT: e.setLimit(wParam); return 0;
        case EM_GETLIMITTEXT: return LRESULT(e.limit());
        // The casts to int keep a -1 as -1; Win32 programs send 0 and -1 to select everything.
        case EM_SETSEL: e.select(desk, id, int(wParam), int(lParam)); return 0;
        case EM_GETSEL: {
            // The selection is given in two ways. The optional pointers receive whole positions,
            // while the returned pair is cut to 16 bits each: position 70000 comes back as 4464
            // there, so long texts need the pointers.
            auto [from, to] = e.selection();
            if (wParam)
                *reinterpret_cast<DWORD*>(wParam) = DWORD(from);
            if (lParam)
                *reinterpret_cast<DWORD*>(lParam) = DWORD(to);
            return MAKELONG(WORD(from), WORD(to));
        }
        // The text goes from ANSI to UTF-8 to code points. A null lParam is an empty text, so it
        // deletes the selection.
        case EM_REPLACESEL: e.replaceSelection(desk, id, decodeUtf8(textIn(lParam))); return 0;
        case EM_SETREADONLY: e.setReadOnly(desk, id, wParam != 0); return TRUE;
        default: return 0;
        }
    };
    return controlClass<Edit>(make, speak);
}

// BUTTON makes a group box or a button, by the window's style.
Procedure buttonClass()
{
    auto makeGroup = [](const Window&) {
        return std::make_shared<GroupBox>(hostWith(WM_CTLCOLORSTATIC));
    };
    auto speakGroup = [](GroupBox&, WindowId, UINT, WPARAM, LPARAM) -> LRESULT { return 0; };
    Procedure group = controlClass<GroupBox>(makeGroup, speakGroup);
    auto make = [](const Window& w) {
        ButtonOptions o;
        // The types are values within the mask, not separate bits, so they are compared whole. The
        // plain check box and radio kinds switch autoCheck off, leaving the mark to the program's
        // BM_SETCHECK; the auto kinds keep the default.
        switch (w.dialectStyle & BS_TYPEMASK) {
        case BS_DEFPUSHBUTTON: o.kind = ButtonKind::DefaultPush; break;
        case BS_CHECKBOX:
            o.kind = ButtonKind::CheckBox;
            o.autoCheck = false;
            break;
        case BS_AUTOCHECKBOX: o.kind = ButtonKind::CheckBox; break;
        case BS_RADIOBUTTON:
            o.kind = ButtonKind::Radio;
            o.autoCheck = false;
            break;
        case BS_AUTORADIOBUTTON: o.kind = ButtonKind::Radio; break;
        default: o.kind = ButtonKind::Push; break;
        }
        return std::make_shared<Button>(o, hostWith(WM_CTLCOLORSTATIC));
    };
    auto speak = [](Button& b, WindowId id, UINT message, WPARAM wParam, LPARAM) -> LRESULT {
        Desk& desk = current();
        switch (message) {
        case BM_CLICK:
            // A click sent by message must respect a disabled button just as one from the pointer
            // would.
            if (desk.windows.isEnabled(id))
                b.click(desk, id);
            return 0;
        case BM_GETCHECK: return b.checked() ? BST_CHECKED : BST_UNCHECKED;
        // BST_CHECKED alone sets the mark; any other value clears it.
        case BM_SETCHECK: b.setChecked(desk, id, wParam == BST_CHECKED); return 0;
        default: return 0;
        }
    };
    Procedure button = controlClass<Button>(make, speak);
    // Both procedures are built once and the type bits choose between them at each message, Create
    // included. The kind of widget is fixed at Create, so those bits must not turn into or out of
    // BS_GROUPBOX later. When the window is not found, the button's procedure gets the message.
    return [group, button](WindowId id, const Message& m) {
        const Window* w = current().windows.find(id);
        bool isGroup = w != nullptr && (w->dialectStyle & BS_TYPEMASK) == BS_GROUPBOX;
        return isGroup ? group(id, m) : button(id, m);
    };
}

Procedure staticClass()
{
    auto make = [](const Window& w) {
        StaticOptions o;
        // Types without a case here, left alignment among them, keep the defaults of
        // StaticOptions.
        switch (w.dialectStyle & SS_TYPEMASK) {
        case SS_CENTER: o.align = Align::Centre; break;
        case SS_RIGHT: o.align = Align::Right; break;
        case SS_BLACKFRAME: o.kind = StaticKind::BlackFrame; break;
        case SS_ICON: {
            o.kind = StaticKind::Icon;
            // For an icon the window's text is no caption: it names the resource, looked up in the
            // module that made the window.
            o.icon = current().resources.image(ImageKind::Icon, w.module, w.text);
            break;
        }
        default: break;
        }
        o.sunken = (w.dialectStyle & SS_SUNKEN) != 0;
        // The style bit is a refusal, so the option is its opposite: prefixes are on unless
        // SS_NOPREFIX is set.
        o.prefixes = (w.dialectStyle & SS_NOPREFIX) == 0;
        return std::make_shared<StaticText>(o, hostWith(WM_CTLCOLORSTATIC));
    };
    auto speak = [](StaticText&, WindowId, UINT, WPARAM, LPARAM) -> LRESULT { return 0; };
    return controlClass<StaticText>(make, speak);
}

// The lists report failure as a negative number, while 0 is a valid first index and must pass
// through unchanged.
LRESULT errorOr(int value, LRESULT error)
{
    return value < 0 ? error : LRESULT(value);
}

// The numbers by which a list box and a combo box are asked the same things.
struct ListMessages {
    UINT add, insert, remove, reset, setSelection, getSelection, count, getText, getTextLength;
    LRESULT error;
};
// Filled by position, so the order must follow the fields of ListMessages. The numbers are all
// UINT, and two swapped entries would compile and quietly answer the wrong message.
constexpr ListMessages kListBoxMessages{
    LB_ADDSTRING, LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, LB_SETCURSEL,
    LB_GETCURSEL, LB_GETCOUNT,     LB_GETTEXT,      LB_GETTEXTLEN,   LB_ERR};
constexpr ListMessages kComboBoxMessages{
    CB_ADDSTRING, CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT, CB_SETCURSEL,
    CB_GETCURSEL, CB_GETCOUNT,     CB_GETLBTEXT,    CB_GETLBTEXTLEN, CB_ERR};

// The items of a list box or combo box; false when `message` is not about them.
template <class List>
bool speakItems(List& list, const ListMessages& n, WindowId id, UINT message, WPARAM wParam,
                LPARAM lParam, LRESULT& result)
{
    Desk& desk = current();
    // Looked up before the message is known, so wParam may not be an index at all; the two
    // branches that use the text test it for null. Do not use the pointer after a call that
    // changes the list.
    const std::string* text = list.items().text(int(wParam));
    // A chain of ifs, since the numbers come from a table passed in and cannot be case labels.
    // Reset sets no result, so the caller must pass one that is already 0.
    if (message == n.add)
        result = list.add(desk, id, textIn(lParam));
    else if (message == n.insert)
        result = errorOr(list.insert(desk, id, int(wParam), textIn(lParam)), n.error);
    else if (message == n.remove)
        result = errorOr(list.remove(desk, id, int(wParam)), n.error);
    else if (message == n.reset)
        list.clear(desk, id);
    else if (message == n.setSelection)
        // Clearing with -1 succeeds but answers the error, as on the platform.
        result = list.select(desk, id, int(wParam)) && int(wParam) >= 0 ? LRESULT(wParam) : n.error;
    else if (message == n.getSelection)
        result = errorOr(list.items().selection(), n.error);
    else if (message == n.count)
        result = list.items().count();
    else if (message == n.getText)
        result = text ? copyOut(*text, lParam) : n.error;
    else if (message == n.getTextLength)
        result = text ? LRESULT(toAnsi(*text).size()) : n.error;
    else
        return false;
    return true;
}

Procedure listBoxClass()
{
    auto make = [](const Window& w) {
        ListBoxOptions o;
        o.sorted = (w.dialectStyle & LBS_SORT) != 0;
        o.notify = (w.dialectStyle & LBS_NOTIFY) != 0;
        o.scrollBar = (w.dialectStyle & WS_VSCROLL) != 0;
        o.sunkenBorder = bordered(w);
        // Another refusing bit: whole rows are the rule unless LBS_NOINTEGRALHEIGHT is set.
        o.integralHeight = (w.dialectStyle & LBS_NOINTEGRALHEIGHT) == 0;
        return std::make_shared<ListBox>(o, hostWith(0));
    };
    auto speak = [](ListBox& l, WindowId id, UINT message, WPARAM wParam,
                    LPARAM lParam) -> LRESULT {
        // Starting at 0 gives the answer both for a reset and for messages that are not about
        // items, which is why the returned bool can be ignored here.
        LRESULT result = 0;
        speakItems(l, kListBoxMessages, id, message, wParam, lParam, result);
        return result;
    };
    return controlClass<ListBox>(make, speak);
}

Procedure comboBoxClass()
{
    auto make = [](const Window& w) {
        ComboBoxOptions o;
        o.sorted = (w.dialectStyle & CBS_SORT) != 0;
        o.scrollBar = (w.dialectStyle & WS_VSCROLL) != 0;
        return std::make_shared<ComboBox>(o, hostWith(0));
    };
    auto speak = [](ComboBox& c, WindowId id, UINT message, WPARAM wParam,
                    LPARAM lParam) -> LRESULT {
        LRESULT result = 0;
        // Items come first; of what is left only CB_GETDROPPEDSTATE can answer TRUE, and any other
        // number gets 0.
        if (speakItems(c, kComboBoxMessages, id, message, wParam, lParam, result))
            return result;
        return message == CB_GETDROPPEDSTATE && c.dropped() ? TRUE : FALSE;
    };
    return controlClass<ComboBox>(make, speak);
}

Procedure upDownClass()
{
    auto make = [](const Window& w) {
        UpDownOptions o;
        o.wrap = (w.dialectStyle & UDS_WRAP) != 0;
        o.arrowKeys = (w.dialectStyle & UDS_ARROWKEYS) != 0;
        o.setBuddyText = (w.dialectStyle & UDS_SETBUDDYINT) != 0;
        o.alignRight = (w.dialectStyle & UDS_ALIGNRIGHT) != 0;
        return std::make_shared<UpDown>(o, hostWith(0));
    };
    auto speak = [](UpDown& u, WindowId id, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        Desk& desk = current();
        switch (message) {
        case UDM_SETRANGE:
            // Win32 packs the upper end in the low word and the lower end in the high word, each
            // signed. An lParam of 0xFFF60064 gives a range from -10 to 100; without the SHORT
            // casts the lower end would be 65526.
            u.setRange(SHORT(HIWORD(DWORD(lParam))), SHORT(LOWORD(DWORD(lParam))));
            return 0;
        case UDM_GETRANGE: return MAKELONG(WORD(u.upper()), WORD(u.lower()));
        case UDM_SETPOS:
            // The position is read as a signed 16-bit word, and the answer is what setPosition
            // returns, in the low word.
            return MAKELONG(WORD(u.setPosition(desk, SHORT(LOWORD(DWORD(lParam))))), 0);
        case UDM_GETPOS: {
            // The high word reports failure, not success: it is 0 when the position could be read
            // and 1 when position() cleared `ok`.
            bool ok = true;
            int at = u.position(desk, &ok);
            return MAKELONG(WORD(at), ok ? 0 : 1);
        }
        case UDM_SETBUDDY:
            return reinterpret_cast<LRESULT>(
                toHWND(u.setBuddy(desk, id, toWindow(reinterpret_cast<HWND>(wParam)))));
        case UDM_GETBUDDY: return reinterpret_cast<LRESULT>(toHWND(u.buddy()));
        default: return 0;
        }
    };
    return controlClass<UpDown>(make, speak);
}

} // namespace

// Can be called again for the same desk: a name already registered is skipped and keeps its
// procedure.
void registerControlClasses()
{
    Desk& desk = current();
    struct Entry {
        const char* name;
        Procedure (*procedure)();
        ClassFlags flags;
    };
    // The table holds functions rather than finished procedures, so a procedure is built only for
    // a class about to be registered. LISTBOX alone asks for double clicks.
    static constexpr Entry kClasses[] = {
        {"EDIT", editClass, 0},         {"BUTTON", buttonClass, 0},
        {"STATIC", staticClass, 0},     {"LISTBOX", listBoxClass, kDoubleClicks},
        {"COMBOBOX", comboBoxClass, 0}, {UPDOWN_CLASS, upDownClass, 0},
    };
    for (const Entry& e : kClasses) {
        if (findClass(desk, e.name) != nullptr)
            continue;
        WindowClass c;
        c.name = e.name;
        c.procedure = e.procedure();
        c.flags = e.flags;
        c.pointer = 0;
        registerClass(desk, std::move(c));
    }
}

} // namespace desk::winapi
