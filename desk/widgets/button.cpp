/*
 * Carries push buttons, check boxes and radio buttons in one message handler. Mouse, space key and
 * control messages change the pressed and checked state, each change invalidates the window, and
 * paint() draws from that state. Mouse and space both end in click(), which updates the check
 * before it tells the host. Other buttons are known only by their answer to the Traits message,
 * which is how radio groups and the default frame are worked out.
 */
#include "desk/widgets/button.h"

#include <algorithm>

#include "desk/desk.h"
#include "desk/message_sending.h"
#include "desk/nonclient/default_procedure.h"
#include "desk/window_manager.h"

namespace desk::widgets {

namespace {

// Asks the focused window itself, whose Traits answer is a set of bits; with no focus the answer
// is no.
bool focusIsPushButton(Desk& desk)
{
    return desk.input.focus != 0 &&
           (sendMessage(desk, desk.input.focus, controlMessage(ControlMessage::Traits)) &
            kPushButton) != 0;
}

// The push buttons beside this one show the default frame by where the focus is, so they
// are drawn again whenever it comes or goes.
void repaintPushButtons(Desk& desk, WindowId id)
{
    const Window* w = desk.windows.find(id);
    if (w == nullptr || w->parent == 0)
        return;
    for (WindowId sibling : desk.windows.find(w->parent)->children)
        if (sendMessage(desk, sibling, controlMessage(ControlMessage::Traits)) & kPushButton)
            invalidate(desk, sibling, nullptr, false);
}

// The classic tick, seven pixels square.
void drawCheckMark(Canvas& c, Point at, Pixel ink)
{
    static constexpr const char* kTick[] = {
        "......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#....",
    };
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x)
            if (kTick[y][x] == '#')
                c.fill({at.x + x, at.y + y, at.x + x + 1, at.y + y + 1}, ink);
}

// The classic round button, twelve pixels across: shadow above, light below, a dot when on.
void drawRadio(Canvas& c, Point at, bool on, bool enabled)
{
    static constexpr const char* kRound[] = {
        "....ssss....", "..ssddddss..", ".sddwwwwddh.", ".sdwwwwwwfh.",
        "sdwwwwwwwwfh", "sdwwwwwwwwfh", "sdwwwwwwwwfh", "sdwwwwwwwwfh",
        ".sdwwwwwwfh.", ".hffwwwwffh.", "..hhffffhh..", "....hhhh....",
    };
    static constexpr const char* kDot[] = {".##.", "####", "####", ".##."};
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            char k = kRound[y][x];
            if (k == '.')
                continue;
            const Palette& ink = c.palette();
            // The letters stand for palette colours, so the button follows the theme; the inside,
            // the remaining letter, turns to the face colour when disabled.
            Pixel p = k == 's'   ? ink.shadow
                      : k == 'd' ? ink.darkShadow
                      : k == 'h' ? ink.highlight
                      : k == 'f' ? ink.face
                                 : (enabled ? ink.window : ink.face);
            c.fill({at.x + x, at.y + y, at.x + x + 1, at.y + y + 1}, p);
        }
    }
    // The dot is 4 pixels across and starts at 4, which leaves 4 on either side of the 12.
    for (int y = 0; on && y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            if (kDot[y][x] == '#')
                c.fill({at.x + 4 + x, at.y + 4 + y, at.x + 5 + x, at.y + 5 + y},
                       enabled ? c.palette().text : c.palette().shadow);
}

// The siblings of `id` in its group, in the order they were made (their ids grow with it).
std::vector<WindowId> groupOf(Desk& desk, WindowId id)
{
    const Window* w = desk.windows.find(id);
    if (w == nullptr || w->parent == 0)
        return {};
    std::vector<WindowId> siblings = desk.windows.find(w->parent)->children;
    // Sorting by id makes the group independent of the order in which the parent lists its
    // children.
    std::sort(siblings.begin(), siblings.end());
    auto at = std::find(siblings.begin(), siblings.end(), id);
    auto starts = [&](WindowId s) { return (desk.windows.find(s)->flags & kGroupStart) != 0; };
    auto first = at;
    // Goes back to the nearest group start, which may be the button itself, or to the first
    // sibling. With ids 5 to 8, where 5 and 8 start groups, button 7 gets 5, 6 and 7.
    while (first != siblings.begin() && !starts(*first))
        --first;
    // The search begins after the button, so its own start flag does not end its group.
    auto last = std::find_if(at + 1, siblings.end(), starts);
    return {first, last};
}

} // namespace

void Button::clearGroup(Desk& desk, WindowId id)
{
    // A group may hold other controls, so only those that call themselves radio buttons are
    // unchecked. SetCheck does not notify the host or touch the group, so this goes no further.
    for (WindowId other : groupOf(desk, id))
        if (other != id &&
            (sendMessage(desk, other, controlMessage(ControlMessage::Traits)) & kRadioButton))
            sendMessage(desk, other, controlMessage(ControlMessage::SetCheck), 0);
}

bool Button::looksDefault(Desk& desk, WindowId id) const
{
    if (!isPush())
        return false;
    if (desk.input.focus == id)
        return true;
    const Window* w = desk.windows.find(id);
    // The dialog is taken to be everything under this button's parent.
    bool sameDialog =
        w && desk.input.focus != 0 && desk.windows.isDescendant(desk.input.focus, w->parent);
    // The default button gives up its frame while another push button of the dialog has the focus,
    // and keeps it while the focus is on some other kind of control or outside the dialog.
    return options_.kind == ButtonKind::DefaultPush && defaultLook_ &&
           !(sameDialog && focusIsPushButton(desk));
}

void Button::click(Desk& desk, WindowId id)
{
    // Without autoCheck the click only notifies, and the check changes when a SetCheck arrives.
    if (options_.kind == ButtonKind::CheckBox && options_.autoCheck)
        setChecked(desk, id, !checked_);
    if (options_.kind == ButtonKind::Radio && options_.autoCheck) {
        setChecked(desk, id, true);
        clearGroup(desk, id);
    }
    // Comes last, so a host that asks for the state finds the new one.
    if (host_.notify)
        host_.notify(id, Notification::Clicked, 0, 0);
}

void Button::setChecked(Desk& desk, WindowId id, bool checked)
{
    if (checked_ == checked)
        return;
    checked_ = checked;
    invalidate(desk, id, nullptr, false);
}

void Button::setPressed(Desk& desk, WindowId id, bool pressed)
{
    if (pressed_ == pressed)
        return;
    pressed_ = pressed;
    invalidate(desk, id, nullptr, false);
}

std::intptr_t Button::handle(Desk& desk, WindowId id, const Message& m)
{
    switch (m.id) {
    case MessageId::Paint: paint(desk, id); return 0;
    // Tells beginPaint that nothing is left to erase; check boxes and radio buttons erase within
    // paint().
    case MessageId::EraseBackground: return 1;
    case MessageId::SetFocus:
        repaintPushButtons(desk, id);
        invalidate(desk, id, nullptr, false);
        return 0;
    case MessageId::KillFocus:
        // Forgetting the space key here keeps its release from clicking later. A mouse press is
        // spared, as it ends by the button or the capture.
        spaceDown_ = false;
        if (!mouseDown_)
            setPressed(desk, id, false);
        repaintPushButtons(desk, id);
        invalidate(desk, id, nullptr, false);
        return 0;
    case MessageId::Enable:
    case MessageId::SetText: {
        std::intptr_t r = defaultProcedure(desk, id, m);
        invalidate(desk, id, nullptr, false);
        return r;
    }
    case MessageId::LeftButtonDown:
    // The second press of a quick pair arrives as a double click and must count as a press, or
    // every other fast click would be lost.
    case MessageId::LeftButtonDoubleClick:
        setFocus(desk, id);
        setCapture(desk, id);
        mouseDown_ = true;
        setPressed(desk, id, true);
        return 0;
    case MessageId::MouseMove:
        if (mouseDown_) {
            Size s = clientSize(desk, id);
            // Dragging off the button lets it up and dragging back presses it again; pressed_ thus
            // records whether a release would click.
            setPressed(desk, id, Rect{0, 0, s.width, s.height}.contains(unpackPoint(m.second)));
        }
        return 0;
    case MessageId::LeftButtonUp: {
        if (!mouseDown_)
            return 0;
        // Cleared before the capture is released, so that a CaptureChanged arising from that finds
        // no press to cancel.
        mouseDown_ = false;
        // Read before setPressed() resets it.
        bool inside = pressed_;
        setPressed(desk, id, false);
        if (desk.input.capture == id)
            releaseCapture(desk);
        if (inside)
            click(desk, id);
        return 0;
    }
    case MessageId::CaptureChanged:
        // Losing the capture to another window cancels the press without a click; a change that
        // names this button is no loss.
        if (mouseDown_ && std::intptr_t(m.second) != std::intptr_t(id)) {
            mouseDown_ = false;
            setPressed(desk, id, false);
        }
        return 0;
    case MessageId::KeyDown:
        // Space is ignored during a mouse press, so the two cannot both click. Repeated KeyDowns
        // change nothing further.
        if (Key(m.first) == Key::Space && !mouseDown_) {
            spaceDown_ = true;
            setPressed(desk, id, true);
        }
        return 0;
    case MessageId::KeyUp:
        // The click comes on release, and only if the press was seen here: space may have gone
        // down in another window.
        if (Key(m.first) == Key::Space && spaceDown_) {
            spaceDown_ = false;
            setPressed(desk, id, false);
            click(desk, id);
        }
        return 0;
    default: break;
    }
    // Control messages share the number space of the window messages, so what the first switch
    // left over is read again as one of them.
    switch (ControlMessage(std::uint32_t(m.id))) {
    case ControlMessage::Traits:
        return kButton | (isPush() ? kPushButton : 0) |
               (options_.kind == ButtonKind::DefaultPush ? kDefaultButton : 0) |
               (options_.kind == ButtonKind::Radio ? kRadioButton : 0);
    case ControlMessage::SetCheck: setChecked(desk, id, m.first != 0); return 0;
    case ControlMessage::Click:
        // A click asked for by message is checked against the enabled state here, and shows no
        // pressed look.
        if (desk.windows.isEnabled(id))
            click(desk, id);
        return 0;
    case ControlMessage::SetDefaultLook:
        defaultLook_ = m.first != 0;
        invalidate(desk, id, nullptr, false);
        return 0;
    // Only the pointer is kept, so the font must live as long as the button may paint with it.
    case ControlMessage::SetFont: font_ = reinterpret_cast<const Font*>(m.second); return 0;
    case ControlMessage::Describe: {
        auto* d = reinterpret_cast<ControlDescription*>(m.second);
        d->kind = isPush()                             ? "button"
                  : options_.kind == ButtonKind::Radio ? "radiobutton"
                                                       : "checkbox";
        d->hasChecked = true;
        d->checked = checked_;
        return 1;
    }
    default: return defaultProcedure(desk, id, m);
    }
}

void Button::paint(Desk& desk, WindowId id)
{
    Canvas c(desk, id);
    const Window* w = desk.windows.find(id);
    bool enabled = desk.windows.isEnabled(id);
    bool focused = desk.input.focus == id;
    Rect r = c.bounds();
    if (!isPush()) {
        c.eraseWith(host_, id, c.palette().face);
        int box = 13;
        // Centred in the height: in a control 21 high, the box of 13 starts at row 4.
        Rect b = Rect::fromSize(0, (r.height() - box) / 2, box, box);
        if (options_.kind == ButtonKind::Radio) {
            drawRadio(c, {b.left, b.top}, checked_, enabled);
        } else {
            c.fill(b, enabled ? c.palette().window : c.palette().face);
            sunkenBox(c, b);
            if (checked_)
                drawCheckMark(c, {b.left + 3, b.top + 3},
                              enabled ? c.palette().text : c.palette().shadow);
        }
        Rect text{box + 4, 0, r.right, r.bottom};
        // The width drawn is kept so that the focus frame fits the text, not the whole control.
        int width = drawLabel(c, *font_, text, w->text, Align::Left, c.text(), !enabled,
                              mnemonicMarker(desk), true);
        if (focused)
            focusFrame(c, {text.left - 1, (r.height() - font_->height) / 2 - 1,
                           text.left + width + 1, (r.height() + font_->height) / 2 + 1});
        return;
    }
    if (looksDefault(desk, id)) {
        edge(c, r, c.palette().darkShadow, c.palette().darkShadow);
        // Gives up one pixel on each side to the default frame, so the raised box is drawn within
        // it.
        r = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    }
    Rect inside = raisedBox(c, r, pressed_);
    // The label moves one pixel right and down with the press.
    Rect label = pressed_ ? inside.offset(1, 1) : inside;
    drawLabel(c, *font_, label, w->text, Align::Centre, c.palette().text, !enabled,
              mnemonicMarker(desk), true);
    if (focused)
        focusFrame(c, {inside.left + 1, inside.top + 1, inside.right - 1, inside.bottom - 1});
}

} // namespace desk::widgets
