// WC_STATIC, WC_BUTTON, WC_ENTRYFIELD, WC_LISTBOX, WC_COMBOBOX and WC_SPINBUTTON: each class
// makes its widget when a window of it is created and speaks PM's messages to it. A control reports
// to its owner: a push button posts WM_COMMAND, everything else sends WM_CONTROL with its id and a
// code.

#include "desk/pmapi/controls.h"

#include <cstdlib>
#include <cstring>

#include "desk/desk.h"
#include "desk/dialog/dialog.h"
#include "desk/dialog/navigation.h"
#include "desk/message_sending.h"
#include "desk/pmapi/codepage.h"
#include "desk/pmapi/handles.h"
#include "desk/pmapi/os2.h"
#include "desk/pmapi/window_procedure.h"
#include "desk/widgets/binding.h"
#include "desk/widgets/button.h"
#include "desk/widgets/combo_box.h"
#include "desk/widgets/edit.h"
#include "desk/widgets/group_box.h"
#include "desk/widgets/list_box.h"
#include "desk/widgets/spin_button.h"
#include "desk/widgets/static_text.h"

using namespace desk;
using namespace desk::widgets;

namespace desk::pmapi {

namespace {

MPARAM word(std::uintptr_t v)
{
    return reinterpret_cast<MPARAM>(v);
}

// The window a control reports to: its owner, which in a dialog is the dialog.
HWND ownerOf(const Window& w)
{
    return toHWND(w.owner != 0 ? w.owner : w.parent);
}

void control(WindowId id, USHORT code)
{
    const Window* w = current().windows.find(id);
    if (w == nullptr || ownerOf(*w) == NULLHANDLE)
        return;
    sendPm(ownerOf(*w), WM_CONTROL, MPFROM2SHORT(USHORT(w->controlId), code), MPFROMHWND(id));
}

// A push button's press comes to its owner through the queue, after whatever is waiting there.
void pushed(WindowId id)
{
    const Window* w = current().windows.find(id);
    if (w == nullptr || ownerOf(*w) == NULLHANDLE)
        return;
    WinPostMsg(ownerOf(*w), WM_COMMAND, MPFROMSHORT(USHORT(w->controlId)),
               MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
}

// A full ES_AUTOTAB field gives the focus to the next tab stop of its dialog.
void moveOn(WindowId id)
{
    Desk& desk = current();
    const Window* w = desk.windows.find(id);
    dialog::DialogRecord* record = w ? dialog::dialogRecordOf(desk, w->parent) : nullptr;
    if (record == nullptr)
        return;
    if (WindowId next = dialog::nextTabItem(desk, record->dialog, id, false); next != 0)
        dialog::focusItem(desk, next);
}

// What each kind of control reports, in PM's words.
std::intptr_t notice(WindowId id, Notification what, int, int)
{
    switch (what) {
    case Notification::Clicked: control(id, BN_CLICKED); return 0;
    case Notification::Changed: control(id, EN_CHANGE); return 0;
    case Notification::SelectionChanged: control(id, LN_SELECT); return 0;
    case Notification::DoubleClicked: control(id, LN_ENTER); return 0;
    case Notification::Filled: moveOn(id); return 0;
    case Notification::FocusGained: control(id, EN_SETFOCUS); return 0;
    case Notification::FocusLost: control(id, EN_KILLFOCUS); return 0;
    case Notification::DroppedDown:
    case Notification::ClosedUp:
    case Notification::DeltaPosition:
    case Notification::Scrolled:
    case Notification::Spun:
    case Notification::SpinEnded: return 0;
    }
    return 0;
}

std::intptr_t pushNotice(WindowId id, Notification what, int value, int delta)
{
    if (what == Notification::Clicked) {
        pushed(id);
        return 0;
    }
    return notice(id, what, value, delta);
}

ControlHost host()
{
    return {notice, {}};
}

// A control class: the widget made on Create, PM's messages (in the desk's dialect range,
// their words as they came) answered by `speak`.
template <class Widget, class Make, class Speak>
Procedure controlClass(Make make, Speak speak)
{
    WidgetMaker<Widget> maker = [make](Window& w) {
        std::shared_ptr<Widget> widget = make(w);
        w.flags &= ~kBorder; // the controls draw their own edges
        return widget;
    };
    Speaker<Widget> speaker = [speak](Desk&, WindowId id, Widget& widget,
                                      const Message& m) -> std::optional<std::intptr_t> {
        return reinterpret_cast<std::intptr_t>(
            speak(widget, id, dialectNumber(m.id), word(m.first), word(std::uintptr_t(m.second))));
    };
    return widgetClassProcedure(maker, speaker);
}

// WC_STATIC: text, an icon (the text names pointer resource "#n"), a frame, or a group box.
Procedure staticClass()
{
    auto makeText = [](const Window& w) {
        StaticOptions o;
        ULONG style = w.dialectStyle;
        o.align = (style & DT_CENTER)  ? Align::Centre
                  : (style & DT_RIGHT) ? Align::Right
                                       : Align::Left;
        o.prefixes = (style & DT_MNEMONIC) != 0;
        switch (style & SS_KINDMASK) {
        case SS_FGNDFRAME: o.kind = StaticKind::BlackFrame; break;
        case SS_ICON: {
            o.kind = StaticKind::Icon;
            o.icon = current().resources.image(ImageKind::Pointer, w.module, w.text);
            break;
        }
        default: break;
        }
        return std::make_shared<StaticText>(o, host());
    };
    auto speakNothing = [](auto&, WindowId, ULONG, MPARAM, MPARAM) -> MRESULT { return nullptr; };
    Procedure text = controlClass<StaticText>(makeText, speakNothing);
    Procedure group = controlClass<GroupBox>(
        [](const Window&) { return std::make_shared<GroupBox>(host()); }, speakNothing);
    return [text, group](WindowId id, const Message& m) {
        const Window* w = current().windows.find(id);
        bool isGroup = w != nullptr && (w->dialectStyle & SS_KINDMASK) == SS_GROUPBOX;
        return isGroup ? group(id, m) : text(id, m);
    };
}

// WC_BUTTON: a push button (BS_DEFAULT: the one Enter presses) or a check box.
Procedure buttonClass()
{
    auto make = [](const Window& w) {
        ButtonOptions o;
        switch (w.dialectStyle & BS_PRIMARYSTYLES) {
        case BS_CHECKBOX:
            o.kind = ButtonKind::CheckBox;
            o.autoCheck = false;
            break;
        case BS_AUTOCHECKBOX: o.kind = ButtonKind::CheckBox; break;
        default:
            o.kind = (w.dialectStyle & BS_DEFAULT) ? ButtonKind::DefaultPush : ButtonKind::Push;
            return std::make_shared<Button>(o, ControlHost{pushNotice, {}});
        }
        return std::make_shared<Button>(o, host());
    };
    auto speak = [](Button& b, WindowId id, ULONG msg, MPARAM mp1, MPARAM) -> MRESULT {
        Desk& desk = current();
        switch (msg) {
        case BM_CLICK:
            if (desk.windows.isEnabled(id))
                b.click(desk, id);
            return nullptr;
        case BM_QUERYCHECK: return MRFROMSHORT(b.checked() ? 1 : 0);
        case BM_SETCHECK: {
            bool was = b.checked();
            b.setChecked(desk, id, SHORT1FROMMP(mp1) != 0);
            return MRFROMSHORT(was ? 1 : 0);
        }
        case BM_SETDEFAULT:
            sendMessage(desk, id, controlMessage(ControlMessage::SetDefaultLook),
                        SHORT1FROMMP(mp1) != 0);
            return MRFROMSHORT(TRUE);
        default: return nullptr;
        }
    };
    return controlClass<Button>(make, speak);
}

EditOptions entryOptions(ULONG style)
{
    EditOptions o;
    o.autoScroll = (style & ES_AUTOSCROLL) != 0;
    o.readOnly = (style & ES_READONLY) != 0;
    o.sunkenBorder = (style & ES_MARGIN) != 0;
    o.autoTab = (style & ES_AUTOTAB) != 0;
    return o;
}

// WC_ENTRYFIELD: 32 characters until EM_SETTEXTLIMIT says otherwise.
Procedure entryFieldClass()
{
    auto make = [](const Window& w) {
        auto edit = std::make_shared<Edit>(entryOptions(w.dialectStyle), host());
        edit->setLimit(std::size_t(kDefaultEntryFieldLimit));
        return edit;
    };
    auto speak = [](Edit& e, WindowId id, ULONG msg, MPARAM mp1, MPARAM) -> MRESULT {
        Desk& desk = current();
        switch (msg) {
        case EM_SETTEXTLIMIT: e.setLimit(SHORT1FROMMP(mp1)); return MRFROMSHORT(TRUE);
        case EM_QUERYSEL: {
            auto [from, to] = e.selection();
            return reinterpret_cast<MRESULT>(MPFROM2SHORT(USHORT(from), USHORT(to)));
        }
        case EM_SETSEL:
            e.select(desk, id, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
            return MRFROMSHORT(TRUE);
        case EM_QUERYREADONLY: return MRFROMSHORT(e.readOnly() ? TRUE : FALSE);
        case EM_SETREADONLY: {
            bool was = e.readOnly();
            e.setReadOnly(desk, id, SHORT1FROMMP(mp1) != 0);
            return MRFROMSHORT(was ? TRUE : FALSE);
        }
        default: return nullptr;
        }
    };
    return controlClass<Edit>(make, speak);
}

MRESULT shortResult(int value)
{
    return MRFROMSHORT(USHORT(SHORT(value)));
}

// Copies an item's text as LM_QUERYITEMTEXT does: at most `size` - 1 characters and the
// terminator; the characters copied.
MRESULT copyItem(const std::string& utf8, USHORT size, MPARAM buffer)
{
    if (buffer == nullptr || size == 0)
        return shortResult(0);
    return shortResult(int(copyPm(utf8, static_cast<char*>(buffer), size)));
}

// The LM_ messages, which a list box and a combination box both answer: items at an index,
// at the end or in their sorted place, one selection. `selectNote` is what the owner hears when
// the program changes the selection. Null for any other message.
template <class Widget>
MRESULT speakItems(Widget& l, WindowId id, ULONG msg, MPARAM mp1, MPARAM mp2, USHORT selectNote)
{
    Desk& desk = current();
    const ItemList& items = l.items();
    SHORT index = SHORT(SHORT1FROMMP(mp1));
    switch (msg) {
    case LM_QUERYITEMCOUNT: return shortResult(items.count());
    case LM_INSERTITEM: {
        std::string text = fromPm(mp2 ? static_cast<const char*>(mp2) : "");
        int at = index == LIT_SORTASCENDING ? l.insertSorted(desk, id, std::move(text))
                 : index == LIT_END         ? l.insert(desk, id, -1, std::move(text))
                                            : l.insert(desk, id, index, std::move(text));
        return shortResult(at < 0 ? LIT_ERROR : at);
    }
    case LM_DELETEITEM: {
        int left = l.remove(desk, id, index);
        return shortResult(left < 0 ? LIT_ERROR : left);
    }
    case LM_DELETEALL: l.clear(desk, id); return MRFROMSHORT(TRUE);
    case LM_SELECTITEM: {
        bool on = SHORT1FROMMP(mp2) != 0;
        int before = items.selection();
        // Deselecting an item that is not the selection changes nothing.
        int to = !on ? (index == LIT_NONE || index == before ? -1 : before) : index;
        if (index != LIT_NONE && (index < 0 || index >= items.count()))
            return MRFROMSHORT(FALSE);
        if (!l.select(desk, id, to))
            return MRFROMSHORT(FALSE);
        // PM tells the owner of every change of the selection, the program's own too.
        if (items.selection() != before)
            control(id, selectNote);
        return MRFROMSHORT(TRUE);
    }
    case LM_QUERYSELECTION: {
        int selected = items.selection();
        bool after = index == LIT_FIRST || selected > index;
        return shortResult(selected >= 0 && after ? selected : LIT_NONE);
    }
    case LM_QUERYITEMTEXTLENGTH: {
        const std::string* text = items.text(index);
        return shortResult(text ? int(toPm(*text).size()) : LIT_ERROR);
    }
    case LM_QUERYITEMTEXT: {
        const std::string* text = items.text(index);
        return text ? copyItem(*text, SHORT2FROMMP(mp1), mp2) : shortResult(0);
    }
    default: return nullptr;
    }
}

// WC_LISTBOX: one selection, the vertical scroll bar always there, LS_HORZSCROLL a
// horizontal one; Enter in it is its own, told as LN_ENTER like a double click.
Procedure listBoxClass()
{
    auto make = [](const Window& w) {
        ListBoxOptions o;
        o.notify = true;
        o.alwaysScrollBar = true;
        o.horizontalScrollBar = (w.dialectStyle & LS_HORZSCROLL) != 0;
        o.integralHeight = (w.dialectStyle & LS_NOADJUSTPOS) == 0;
        o.enterChooses = true;
        return std::make_shared<ListBox>(o, host());
    };
    auto speak = [](ListBox& l, WindowId id, ULONG msg, MPARAM mp1, MPARAM mp2) {
        return speakItems(l, id, msg, mp1, mp2, LN_SELECT);
    };
    return controlClass<ListBox>(make, speak);
}

// A combination box tells every choice as a change of its field.
std::intptr_t comboNotice(WindowId id, Notification what, int value, int delta)
{
    if (what == Notification::SelectionChanged) {
        control(id, CBN_EFCHANGE);
        return 0;
    }
    return notice(id, what, value, delta);
}

// WC_COMBOBOX as a drop-down list (CBS_DROPDOWNLIST): the template's height is the list's
// when open. An item picked from the open list is told again when it was the chosen one.
Procedure comboBoxClass()
{
    auto make = [](const Window&) {
        ComboBoxOptions o;
        o.scrollBar = true;
        o.reportSameChoice = true;
        return std::make_shared<ComboBox>(o, ControlHost{comboNotice, {}});
    };
    auto speak = [](ComboBox& c, WindowId id, ULONG msg, MPARAM mp1, MPARAM mp2) {
        return speakItems(c, id, msg, mp1, mp2, CBN_EFCHANGE);
    };
    return controlClass<ComboBox>(make, speak);
}

// A spin button's steps, changes and the end of a spin, as SPBN_ notifications.
std::intptr_t spinNotice(WindowId id, Notification what, int value, int delta)
{
    switch (what) {
    case Notification::Spun: control(id, delta > 0 ? SPBN_UPARROW : SPBN_DOWNARROW); return 0;
    case Notification::Changed: control(id, SPBN_CHANGE); return 0;
    case Notification::SpinEnded: control(id, SPBN_ENDSPIN); return 0;
    default: return notice(id, what, value, delta);
    }
}

// SPBM_QUERYVALUE: the value into a LONG (size 0) or its text into a buffer; TRUE when the
// field holds a value. The field then shows what `how` asks.
MRESULT queryValue(SpinButton& s, WindowId id, MPARAM where, USHORT size, USHORT how)
{
    Desk& desk = current();
    std::optional<long> typed = s.fieldValue();
    if (typed && how != SPBQ_DONOTUPDATE)
        s.setValue(desk, id, *typed);
    if (how == SPBQ_ALWAYSUPDATE)
        s.showValue(desk, id);
    long value = typed.value_or(s.value());
    if (where != nullptr) {
        if (size == 0)
            *static_cast<LONG*>(where) = LONG(value);
        else
            copyPm(s.text(), static_cast<char*>(where), size);
    }
    return MRFROMSHORT(typed ? TRUE : FALSE);
}

// WC_SPINBUTTON: SPBS_MASTER has the arrows, SPBS_READONLY and SPBS_NUMERICONLY limit what
// may be typed; the values are an array of texts (SPBM_SETARRAY) or numbers within limits.
Procedure spinButtonClass()
{
    auto make = [](const Window& w) {
        SpinButtonOptions o;
        ULONG style = w.dialectStyle;
        o.readOnly = (style & SPBS_READONLY) != 0;
        o.numericOnly = (style & SPBS_NUMERICONLY) != 0;
        o.arrows = (style & SPBS_MASTER) != 0;
        ULONG just = style & SPBS_JUSTCENTER;
        o.align = just == SPBS_JUSTCENTER  ? Align::Centre
                  : just == SPBS_JUSTRIGHT ? Align::Right
                                           : Align::Left;
        return std::make_shared<SpinButton>(o, ControlHost{spinNotice, {}});
    };
    auto speak = [](SpinButton& s, WindowId id, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
        Desk& desk = current();
        switch (msg) {
        case SPBM_SETARRAY: {
            std::vector<std::string> values;
            auto texts = static_cast<const char* const*>(PVOIDFROMMP(mp1));
            for (USHORT i = 0; texts != nullptr && i < SHORT1FROMMP(mp2); ++i)
                values.push_back(fromPm(texts[i] ? texts[i] : ""));
            s.setArray(desk, id, std::move(values));
            return MRFROMSHORT(TRUE);
        }
        case SPBM_SETLIMITS:
            s.setLimits(desk, id, long(LONG(LONGFROMMP(mp2))), long(LONG(LONGFROMMP(mp1))));
            return MRFROMSHORT(TRUE);
        case SPBM_SETCURRENTVALUE:
            return MRFROMSHORT(s.setValue(desk, id, long(LONG(LONGFROMMP(mp1)))) ? TRUE : FALSE);
        case SPBM_QUERYVALUE:
            return queryValue(s, id, PVOIDFROMMP(mp1), SHORT1FROMMP(mp2), SHORT2FROMMP(mp2));
        case SPBM_SETTEXTLIMIT:
            s.setTextLimit(desk, id, SHORT1FROMMP(mp1));
            return MRFROMSHORT(TRUE);
        case SPBM_SPINUP:
        case SPBM_SPINDOWN: {
            int steps = int(LONG(LONGFROMMP(mp1)));
            s.spin(desk, id, msg == SPBM_SPINUP ? steps : -steps);
            return MRFROMSHORT(TRUE);
        }
        default: return nullptr;
        }
    };
    return controlClass<SpinButton>(make, speak);
}

} // namespace

const Font& pmDialogFont()
{
    return dialogFont();
}

Size entryFieldMargin()
{
    EditOptions o;
    o.sunkenBorder = true;
    return Edit::textInset(o);
}

void registerControlClasses()
{
    Desk& desk = current();
    struct Entry {
        const char* name;
        Procedure (*procedure)();
        ClassFlags flags;
    };
    static constexpr Entry kClasses[] = {
        {WC_STATIC, staticClass, 0},         {WC_BUTTON, buttonClass, 0},
        {WC_ENTRYFIELD, entryFieldClass, 0}, {WC_LISTBOX, listBoxClass, kDoubleClicks},
        {WC_COMBOBOX, comboBoxClass, 0},     {WC_SPINBUTTON, spinButtonClass, 0},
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

} // namespace desk::pmapi
