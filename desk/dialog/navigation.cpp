/*
 * Turns key and character messages into focus moves, button clicks and dialog commands.
 * dialogMessage reads the focused control's traits, offers the message to keyDown or mnemonic,
 * then translates and dispatches what they decline. Both follow the order of dialog.items, which
 * serves as tab order and group order alike, and learn what a control is by sending it a Traits
 * message. The focus lives in desk.input.focus and is read again after a change, since setFocus
 * may not leave it where asked.
 */
#include "desk/dialog/navigation.h"

#include "desk/desk.h"
#include "desk/event_loop.h"
#include "desk/widgets/control.h"
#include "desk/window_manager.h"

namespace desk::dialog {

namespace {

using widgets::ControlMessage;
using widgets::controlMessage;
using widgets::ControlTraits;

ControlTraits traitsOf(Desk& desk, WindowId control)
{
    if (control == 0)
        return 0;
    return ControlTraits(sendMessage(desk, control, controlMessage(ControlMessage::Traits)));
}

// The traits are asked last, so a hidden or disabled control is not sent the message from here.
bool canTakeFocus(Desk& desk, WindowId control)
{
    return desk.windows.isShown(control) && desk.windows.isEnabled(control) &&
           !(traitsOf(desk, control) & widgets::kNeverFocused);
}

// The index of the item that is `control` or holds it; -1 when none does.
int indexOf(Desk& desk, const Dialog& dialog, WindowId control)
{
    for (std::size_t i = 0; i < dialog.items.size(); ++i)
        if (control != 0 && desk.windows.isDescendant(control, dialog.items[i].window))
            return int(i);
    return -1;
}

// Tries `count` items after `from`, round the end, and gives the first accepted. When `count` is
// the number of items, `from` itself is tried last. With no items `count` must be 0, because n is
// a divisor.
WindowId stepFrom(const Dialog& dialog, int from, int count, bool previous, auto accept)
{
    int n = int(dialog.items.size());
    for (int step = 1; step <= count; ++step) {
        // n is added because the remainder of a negative number is negative: with 5 items, one
        // step back from 0 gives -1, then 4.
        int i = ((from + (previous ? -step : step)) % n + n) % n;
        if (accept(dialog.items[std::size_t(i)]))
            return dialog.items[std::size_t(i)].window;
    }
    return 0;
}

// A disabled button swallows the choice. Only an id with no control at all goes straight to the
// dialog's command.
void clickOrCommand(Desk& desk, Dialog& dialog, int id)
{
    WindowId button = dialog.item(id);
    if (button != 0) {
        if (desk.windows.isEnabled(button))
            sendMessage(desk, button, controlMessage(ControlMessage::Click));
        return;
    }
    if (dialog.command)
        dialog.command(id, 0);
}

// The search starts after the focused item and reaches that item last, so repeated presses go
// round the labels that share a letter.
bool mnemonic(Desk& desk, Dialog& dialog, char32_t typed)
{
    typed = foldMnemonic(typed);
    int n = int(dialog.items.size());
    // Without a focus in the dialog, -1 becomes 0: item 1 is tried first and item 0 last.
    int from = std::max(0, indexOf(desk, dialog, desk.input.focus));
    for (int step = 1; step <= n; ++step) {
        const Item& item = dialog.items[std::size_t((from + step) % n)];
        if (!desk.windows.isShown(item.window) ||
            mnemonicOf(windowText(desk, item.window), mnemonicMarker(desk)) != typed)
            continue;
        ControlTraits t = traitsOf(desk, item.window);
        if (t & widgets::kButton) {
            // A disabled button still uses up the letter; no later item with the same one is
            // tried.
            if (desk.windows.isEnabled(item.window))
                sendMessage(desk, item.window, controlMessage(ControlMessage::Click));
            return true;
        }
        // A label's mnemonic moves the focus to the control after it.
        WindowId next = stepFrom(dialog, (from + step) % n, n, false,
                                 [&](const Item& i) { return canTakeFocus(desk, i.window); });
        if (next != 0)
            focusItem(desk, next);
        return true;
    }
    return false;
}

// True means the key is used up, even if nothing moved; false lets dialogMessage pass it to the
// control.
bool keyDown(Desk& desk, Dialog& dialog, const Message& m, ControlTraits traits)
{
    Key key = Key(m.first);
    Modifiers mods = Modifiers(m.second);
    // An open drop-down list takes Enter and Esc for itself; Tab still moves on and closes it.
    if ((traits & widgets::kWantsAllKeys) && (key == Key::Enter || key == Key::Escape))
        return false;
    if ((traits & widgets::kWantsEnter) && key == Key::Enter)
        return false;
    switch (key) {
    case Key::Tab: {
        WindowId next = nextTabItem(desk, dialog, desk.input.focus, (mods & kShift) != 0);
        if (next != 0)
            focusItem(desk, next);
        return true;
    }
    case Key::Left:
    case Key::Up:
    case Key::Right:
    case Key::Down: {
        if (traits & widgets::kWantsArrows)
            return false;
        bool previous = key == Key::Left || key == Key::Up;
        WindowId next = nextGroupItem(desk, dialog, desk.input.focus, previous);
        // When no other control of the group can take the focus, the search comes back to the same
        // one, which must not be clicked again.
        if (next != 0 && next != desk.input.focus) {
            // Unlike focusItem this selects no text. The focus is compared afterwards so that a
            // control that did not keep it is not clicked.
            setFocus(desk, next);
            // Through a group of radio buttons the arrows choose as they go.
            if (desk.input.focus == next && (traitsOf(desk, next) & widgets::kRadioButton))
                sendMessage(desk, next, controlMessage(ControlMessage::Click));
        }
        return true;
    }
    case Key::Enter:
        // A push button with the focus is the one Enter presses.
        if (traits & widgets::kPushButton) {
            sendMessage(desk, desk.input.focus, controlMessage(ControlMessage::Click));
            return true;
        }
        clickOrCommand(desk, dialog, defaultId(desk, dialog));
        return true;
    case Key::Escape: {
        // Escape calls the command directly instead of clicking, and works without a Cancel
        // control; a disabled one blocks it.
        WindowId cancel = dialog.item(kCancelId);
        if (cancel == 0 || desk.windows.isEnabled(cancel)) {
            if (dialog.command)
                dialog.command(kCancelId, cancel);
        }
        return true;
    }
    default: return false;
    }
}

} // namespace

WindowId nextTabItem(Desk& desk, const Dialog& dialog, WindowId from, bool previous)
{
    if (dialog.items.empty())
        return 0;
    int at = indexOf(desk, dialog, from);
    // An unknown start is placed so that the first step lands on an end: with 4 items, forward
    // from 3 gives 0 and back from 0 gives 3.
    if (at < 0)
        at = previous ? 0 : int(dialog.items.size()) - 1;
    return stepFrom(dialog, at, int(dialog.items.size()), previous,
                    [&](const Item& i) { return i.tabStop && canTakeFocus(desk, i.window); });
}

WindowId nextGroupItem(Desk& desk, const Dialog& dialog, WindowId from, bool previous)
{
    int at = indexOf(desk, dialog, from);
    if (at < 0)
        return 0;
    // The group runs from the last item at or before `from` that starts one to the item
    // before the next start.
    int first = at;
    while (first > 0 && !dialog.items[std::size_t(first)].group)
        --first;
    int last = at;
    while (last + 1 < int(dialog.items.size()) && !dialog.items[std::size_t(last + 1)].group)
        ++last;
    int size = last - first + 1;
    for (int step = 1; step <= size; ++step) {
        // Wraps within the group: for items 2 to 4, forward from 4 gives 2 + (2 + 1) % 3 = 2, and
        // back from 2 gives 4.
        int i = first + (((at - first) + (previous ? -step : step)) % size + size) % size;
        if (canTakeFocus(desk, dialog.items[std::size_t(i)].window))
            return dialog.items[std::size_t(i)].window;
    }
    return 0;
}

int defaultId(Desk& desk, const Dialog& dialog)
{
    for (const Item& i : dialog.items)
        if (traitsOf(desk, i.window) & widgets::kDefaultButton)
            return i.id;
    return kOkId;
}

void focusItem(Desk& desk, WindowId control)
{
    setFocus(desk, control);
    if (desk.input.focus == control && (traitsOf(desk, control) & widgets::kSelectsOnTab))
        sendMessage(desk, control, controlMessage(ControlMessage::SelectAll));
}

void focusFirst(Desk& desk, Dialog& dialog)
{
    WindowId first = nextTabItem(desk, dialog, 0, false);
    if (first != 0)
        focusItem(desk, first);
}

bool dialogMessage(Desk& desk, Dialog& dialog, const Message& m)
{
    if (m.window == 0 || !desk.windows.exists(dialog.window) ||
        !desk.windows.isDescendant(m.window, dialog.window))
        return false;
    // The focus may be in another window while the message is for this dialog; the traits are then
    // 0 and no control claims the key.
    bool fromFocus =
        desk.input.focus != 0 && desk.windows.isDescendant(desk.input.focus, dialog.window);
    ControlTraits traits = fromFocus ? traitsOf(desk, desk.input.focus) : 0;
    if (m.id == MessageId::KeyDown && keyDown(desk, dialog, m, traits))
        return true;
    if (m.id == MessageId::SysChar && mnemonic(desk, dialog, char32_t(m.first)))
        return true;
    // A plain letter works as a mnemonic only while the focused control takes no characters;
    // SysChar above has no such condition.
    if (m.id == MessageId::Char && !(traits & widgets::kWantsChars) &&
        mnemonic(desk, dialog, char32_t(m.first)))
        return true;
    // A declined key press may post a Char message here, which comes through this function on a
    // later turn and can then match a mnemonic.
    translateMessage(desk, m);
    dispatchMessage(desk, m);
    return true;
}

} // namespace desk::dialog
