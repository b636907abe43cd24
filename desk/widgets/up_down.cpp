/*
 * Steps a number within a range by mouse or by keys taken from a buddy window, and can keep that
 * number as the buddy's text. Clicks, timer repeats and the hooked Up and Down keys all end in
 * step, which reads the current position, offers the change to the host, stores it, writes the
 * buddy and reports it. When the buddy's text is in use it takes precedence over position_, which
 * serves as the fallback if the text cannot be read. The control must be owned by a shared_ptr for
 * the key hook to reach it, and must have had its Create message, which sets self_.
 */
#include "desk/widgets/up_down.h"

#include <charconv>

#include "desk/desk.h"
#include "desk/nonclient/default_procedure.h"
#include "desk/window_manager.h"

namespace desk::widgets {

// The position is neither clamped to the new range nor written to the buddy here; setPosition and
// step do that when they next run.
void UpDown::setRange(int lower, int upper)
{
    lower_ = lower;
    upper_ = upper;
}

int UpDown::setPosition(Desk& desk, int position)
{
    int old = this->position(desk);
    // The range may run downwards, and std::clamp needs its lower limit first, hence the min and
    // max.
    position_ = std::clamp(position, std::min(lower_, upper_), std::max(lower_, upper_));
    writeBuddy(desk);
    return old;
}

int UpDown::position(Desk& desk, bool* ok) const
{
    if (ok)
        *ok = true;
    if (!options_.setBuddyText || buddy_ == 0)
        return position_;
    std::string text = windowText(desk, buddy_);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number in range: "12x", " 5" and "+5" are all refused, because
    // from_chars skips no spaces and takes no plus sign, and a rest left unread fails the end
    // test.
    bool read = error == std::errc() && end == text.data() + text.size() && !text.empty() &&
                value >= std::min(lower_, upper_) && value <= std::max(lower_, upper_);
    if (ok)
        *ok = read;
    return read ? value : position_;
}

void UpDown::writeBuddy(Desk& desk)
{
    if (options_.setBuddyText && buddy_ != 0 && desk.windows.exists(buddy_))
        setWindowText(desk, buddy_, std::to_string(position_));
}

void UpDown::step(Desk& desk, WindowId id, int direction)
{
    if (lower_ == upper_)
        return;
    // The up arrow moves towards the upper end, whichever way the range runs.
    int delta = upper_ > lower_ ? direction : -direction;
    // Starting from the buddy's text lets a number the user has typed count: 40 typed in a range
    // of 0 to 100 steps up to 41.
    int from = position(desk);
    // The host is asked before anything changes, so a nonzero answer leaves position and text as
    // they were. In a range from 100 to 0, the up arrow at 50 offers a delta of -1.
    if (host_.notify && host_.notify(id, Notification::DeltaPosition, from, delta) != 0)
        return;
    int low = std::min(lower_, upper_), high = std::max(lower_, upper_);
    // In a range of 0 to 9, a step up from 9 gives 10, which wraps to 0, or stops at 9 without
    // wrap.
    int to = from + delta;
    if (to > high)
        to = options_.wrap ? low : high;
    else if (to < low)
        to = options_.wrap ? high : low;
    // A step stopped at the end of the range changes nothing, so no Scrolled is sent.
    if (to == from)
        return;
    position_ = to;
    writeBuddy(desk);
    if (host_.notify)
        host_.notify(id, Notification::Scrolled, position_, 0);
}

void UpDown::hookBuddyKeys(Desk& desk)
{
    Window* b = desk.windows.find(buddy_);
    if (b == nullptr)
        return;
    // The buddy keeps its own procedure for everything but Up and Down.
    Procedure own = b->procedure;
    // The buddy may outlive the up-down, so its procedure holds a weak pointer; once the up-down
    // is gone, all keys go to the buddy's own procedure.
    std::weak_ptr<UpDown> self = weak_from_this();
    WindowId buddy = buddy_;
    b->procedure = [own, self, buddy](WindowId w, const Message& m) -> std::intptr_t {
        auto upDown = self.lock();
        bool arrow =
            m.id == MessageId::KeyDown && (Key(m.first) == Key::Up || Key(m.first) == Key::Down);
        // The hook is not removed when the up-down gets another buddy; comparing the ids makes the
        // old one pass its arrows through again.
        if (upDown && arrow && upDown->buddy_ == buddy && current().windows.exists(upDown->self_)) {
            upDown->step(current(), upDown->self_, Key(m.first) == Key::Up ? 1 : -1);
            return 0;
        }
        return own(w, m);
    };
}

WindowId UpDown::setBuddy(Desk& desk, WindowId id, WindowId buddy)
{
    WindowId old = buddy_;
    // A window that does not exist counts as none, and the up-down then keeps its number to
    // itself.
    buddy_ = desk.windows.exists(buddy) ? buddy : 0;
    if (buddy_ == 0)
        return old;
    if (options_.alignRight) {
        const Window* b = desk.windows.find(buddy_);
        const Window* me = desk.windows.find(id);
        // Dialog units round the buddy's left edge and its width down apart, so its right edge
        // may fall a pixel short of the place the template gave the up-down beside it: an
        // up-down already there stays where its template put it.
        int left = b->rect.right;
        // With the buddy's right edge at 90, an up-down at 91 stays there, and one anywhere else
        // moves to 90.
        if (me->rect.left == left + 1)
            left = me->rect.left;
        Rect r = Rect::fromSize(left, b->rect.top, me->rect.width(), b->rect.height());
        placeWindow(desk, id, 0, r, kNoZOrder | kNoActivate);
    }
    // A buddy is hooked once, so naming it again does not lengthen its chain.
    if (options_.arrowKeys && buddy_ != hooked_) {
        hookBuddyKeys(desk);
        hooked_ = buddy_;
    }
    writeBuddy(desk);
    return old;
}

std::intptr_t UpDown::handle(Desk& desk, WindowId id, const Message& m)
{
    switch (m.id) {
    // The hooked keys arrive at the buddy's window, so the up-down's own id is kept for them to
    // step with.
    case MessageId::Create: self_ = id; return 0;
    case MessageId::Paint: paint(desk, id); return 0;
    case MessageId::EraseBackground: return 1;
    case MessageId::Enable: invalidate(desk, id, nullptr, false); return 0;
    case MessageId::LeftButtonDown:
    case MessageId::LeftButtonDoubleClick: {
        // The up-down takes no focus itself: a click gives it to the field it steps.
        if (buddy_ != 0 && desk.windows.isEnabled(buddy_))
            setFocus(desk, buddy_);
        Size s = clientSize(desk, id);
        // The upper half is the up arrow: at a height of 21, y from 0 to 9 steps up and from 10
        // down. The same split is used in armAt and paint.
        pressed_ = unpackPoint(m.second).y < s.height / 2 ? 1 : -1;
        setCapture(desk, id);
        invalidate(desk, id, nullptr, false);
        // The first step comes with the press itself; the repeat timer adds the later ones.
        step(desk, id, pressed_);
        repeat_.start(desk, id);
        return 0;
    }
    case MessageId::Timer:
        // A tick that does not belong to the repeat goes on to the default procedure.
        if (!repeat_.tick(desk, id, m))
            return defaultProcedure(desk, id, m);
        // A held arrow goes on stepping while the pointer stays on it.
        if (pressed_ == armAt(desk, id))
            step(desk, id, pressed_);
        return 0;
    case MessageId::LeftButtonUp:
    case MessageId::CaptureChanged:
        repeat_.stop(desk, id);
        if (pressed_ != 0) {
            // Cleared before the capture is released, so that a CaptureChanged arriving during
            // that call finds no arrow held.
            pressed_ = 0;
            invalidate(desk, id, nullptr, false);
            if (m.id == MessageId::LeftButtonUp && desk.input.capture == id)
                releaseCapture(desk);
        }
        return 0;
    default: break;
    }
    // The control messages have an enum of their own, so the id is converted for a second switch
    // once the window messages are ruled out.
    switch (ControlMessage(std::uint32_t(m.id))) {
    case ControlMessage::Traits: return kNeverFocused;
    case ControlMessage::Describe: {
        auto* d = reinterpret_cast<ControlDescription*>(m.second);
        d->kind = "updown";
        d->hasPosition = true;
        d->position = position(desk);
        return 1;
    }
    default: return defaultProcedure(desk, id, m);
    }
}

int UpDown::armAt(Desk& desk, WindowId id) const
{
    Point origin = desk.windows.clientOrigin(id);
    Point at{desk.input.pointer.at.x - origin.x, desk.input.pointer.at.y - origin.y};
    Size s = clientSize(desk, id);
    // Outside the control the answer is 0, which matches neither held arrow, so repeating pauses
    // there and goes on when the pointer returns.
    if (at.x < 0 || at.y < 0 || at.x >= s.width || at.y >= s.height)
        return 0;
    return at.y < s.height / 2 ? 1 : -1;
}

void UpDown::paint(Desk& desk, WindowId id)
{
    Canvas c(desk, id);
    bool enabled = desk.windows.isEnabled(id);
    Size s = c.size();
    Rect up{0, 0, s.width, s.height / 2};
    Rect down{0, s.height / 2, s.width, s.height};
    // A disabled up-down draws its arrows in the shadow colour; the Enable message asks for the
    // repaint that shows the change.
    Pixel ink = enabled ? c.palette().text : c.palette().shadow;
    arrow(c, raisedBox(c, up, pressed_ == 1), true, ink);
    arrow(c, raisedBox(c, down, pressed_ == -1), false, ink);
}

} // namespace desk::widgets
