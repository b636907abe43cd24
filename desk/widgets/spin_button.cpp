/*
 * Runs a spin button: handle turns window messages into steps, typed characters and repaints.
 * Values come either from array_, as an index, or from the limits; setting one source drops the
 * other. value_ is the last value set or spun, while field_ is what the field shows; typing
 * changes field_ alone, and fieldValue reads it back on request. After creation, changes of the
 * text pass through setField, which copies it to the window, repaints and can notify the host. A
 * pressed arrow or held key steps through spin and closes with endSpin.
 */
#include "desk/widgets/spin_button.h"

#include <algorithm>

#include "desk/desk.h"
#include "desk/nonclient/default_procedure.h"
#include "desk/widgets/scroll_bar.h"
#include "desk/window_manager.h"

namespace desk::widgets {

namespace {

constexpr int kMargin = 2; // between the field's edge and its text

// The value `count` steps on from `from` among the `size` values counted from `first`,
// round either end.
long wrapped(long from, long count, long first, long size)
{
    // The remainder keeps the sign of its left side, so a step below first needs size added: in 10
    // to 12, one down from 10 gives -1 % 3 = -1, then 2, so 12. size must not be zero, which spin
    // ensures by checking hasValues.
    long long at = (static_cast<long long>(from) - first + count) % size;
    if (at < 0)
        at += size;
    return long(first + at);
}

} // namespace

std::string SpinButton::text() const
{
    return encodeUtf8(field_);
}

std::string SpinButton::textOf(long value) const
{
    if (!array_.empty())
        return value >= 0 && std::size_t(value) < array_.size() ? array_[std::size_t(value)] : "";
    return std::to_string(value);
}

std::optional<long> SpinButton::fieldValue() const
{
    std::string typed = text();
    if (!array_.empty()) {
        auto found = std::find(array_.begin(), array_.end(), typed);
        if (found == array_.end())
            return std::nullopt;
        return long(found - array_.begin());
    }
    if (!limitsSet_ || typed.empty())
        return std::nullopt;
    std::size_t at = typed[0] == '-' ? 1 : 0;
    if (at == typed.size())
        return std::nullopt;
    long long v = 0;
    for (std::size_t i = at; i < typed.size(); ++i) {
        if (typed[i] < '0' || typed[i] > '9')
            return std::nullopt;
        // v is at most 99,999,999,999 when it is multiplied again, so a long run of digits returns
        // early instead of overflowing.
        v = v * 10 + (typed[i] - '0');
        if (v > 99'999'999'999LL)
            return std::nullopt; // beyond any limit a spin button takes
    }
    if (at == 1)
        v = -v;
    if (v < lower_ || v > upper_)
        return std::nullopt;
    return long(v);
}

void SpinButton::setField(Desk& desk, WindowId id, std::u32string text, bool tell)
{
    // An unchanged text returns before the notification, so Changed is told only for a real
    // change. The field and the window's text are both stored before the host is called, so a
    // callback that reads either gets the new text.
    if (text == field_)
        return;
    field_ = std::move(text);
    if (Window* w = desk.windows.find(id))
        w->text = encodeUtf8(field_);
    invalidate(desk, id, nullptr, false);
    if (tell && host_.notify)
        host_.notify(id, Notification::Changed, int(value_), 0);
}

void SpinButton::showValue(Desk& desk, WindowId id)
{
    if (hasValues())
        setField(desk, id, decodeUtf8(textOf(value_)), true);
}

void SpinButton::setArray(Desk& desk, WindowId id, std::vector<std::string> values)
{
    array_ = std::move(values);
    limitsSet_ = false;
    value_ = 0;
    setField(desk, id, decodeUtf8(textOf(0)), true);
}

void SpinButton::setLimits(Desk& desk, WindowId id, long lower, long upper)
{
    array_.clear();
    limitsSet_ = true;
    lower_ = std::min(lower, upper);
    upper_ = std::max(lower, upper);
    value_ = lower_;
    setField(desk, id, decodeUtf8(textOf(value_)), true);
}

bool SpinButton::setValue(Desk& desk, WindowId id, long value)
{
    bool fits = !array_.empty() ? value >= 0 && std::size_t(value) < array_.size()
                                : limitsSet_ && value >= lower_ && value <= upper_;
    if (!fits)
        return false;
    value_ = value;
    setField(desk, id, decodeUtf8(textOf(value_)), true);
    return true;
}

void SpinButton::setTextLimit(Desk& desk, WindowId id, std::size_t limit)
{
    limit_ = limit;
    // The limit is applied here and in character, not in setField, so an array entry or a SetText
    // longer than the limit is shown whole.
    if (limit_ != 0 && field_.size() > limit_)
        setField(desk, id, field_.substr(0, limit_), true);
}

void SpinButton::spin(Desk& desk, WindowId id, int count)
{
    if (!hasValues() || count == 0)
        return;
    // A value typed over the field is where the spin starts from.
    long from = fieldValue().value_or(value_);
    long first = array_.empty() ? lower_ : 0;
    long size = array_.empty() ? upper_ - lower_ + 1 : long(array_.size());
    // Spun goes out before the Changed from setField, and both carry the stepped value. In a range
    // of one value the step lands where it began: Spun is still told, but Changed only if the
    // field held another text.
    value_ = wrapped(from, count, first, size);
    if (host_.notify)
        host_.notify(id, Notification::Spun, int(value_), count > 0 ? 1 : -1);
    setField(desk, id, decodeUtf8(textOf(value_)), true);
}

void SpinButton::endSpin(Desk& desk, WindowId id)
{
    (void)desk;
    if (host_.notify)
        host_.notify(id, Notification::SpinEnded, int(value_), 0);
}

void SpinButton::release(Desk& desk, WindowId id)
{
    pressed_ = 0;
    repeat_.stop(desk, id);
    invalidate(desk, id, nullptr, false);
}

void SpinButton::character(Desk& desk, WindowId id, char32_t c)
{
    if (options_.readOnly)
        return;
    // Typing over a selection starts from an empty text, so backspace clears the whole field and a
    // field at its limit still takes a character. A rejected character returns before selected_ is
    // cleared and leaves the selection as it was.
    std::u32string text = selected_ ? std::u32string() : field_;
    if (c == U'\b') {
        if (!text.empty())
            text.pop_back();
    } else {
        if (c < U' ' || c == 0x7F)
            return;
        bool digit = c >= U'0' && c <= U'9';
        bool sign = c == U'-' && text.empty();
        if (options_.numericOnly && !digit && !sign)
            return;
        if (limit_ != 0 && text.size() >= limit_)
            return;
        text += c;
    }
    selected_ = false;
    // setField returns early when the text comes out the same, so the dropped selection needs a
    // repaint of its own.
    invalidate(desk, id, nullptr, false);
    setField(desk, id, std::move(text), true);
}

// The arrows take a third of the width, held between 8 and 16: a control 60 wide gives them 16,
// one 30 wide gives them 10. Without arrows the area is empty at the right edge, so paint lets the
// field run the full width.
Rect SpinButton::arrowArea(Desk& desk, WindowId id) const
{
    Size s = clientSize(desk, id);
    if (!options_.arrows)
        return {s.width, 0, s.width, s.height};
    int width = std::clamp(s.width / 3, 8, kScrollBarWidth);
    return {s.width - width, 0, s.width, s.height};
}

int SpinButton::arrowAt(Desk& desk, WindowId id, Point at) const
{
    Rect area = arrowArea(desk, id);
    if (!area.contains(at))
        return 0;
    // The same split as in paint: at height 21, rows 0 to 9 step up and rows 10 to 20 step down.
    return at.y < area.top + area.height() / 2 ? 1 : -1;
}

std::intptr_t SpinButton::handle(Desk& desk, WindowId id, const Message& m)
{
    if (repeat_.tick(desk, id, m)) {
        // Only while the pointer stays on the arrow that was pressed.
        Point origin = desk.windows.clientOrigin(id);
        Point at{desk.input.pointer.at.x - origin.x, desk.input.pointer.at.y - origin.y};
        // Leaving the arrow skips steps without stopping the repeat, so they resume when the
        // pointer comes back.
        if (pressed_ != 0 && arrowAt(desk, id, at) == pressed_)
            spin(desk, id, pressed_);
        return 0;
    }
    switch (m.id) {
    case MessageId::Create:
        if (const Window* w = desk.windows.find(id))
            field_ = decodeUtf8(w->text);
        return 0;
    case MessageId::Paint: paint(desk, id); return 0;
    case MessageId::EraseBackground: return 1;
    case MessageId::SetText:
        setField(desk, id, decodeUtf8(reinterpret_cast<const char*>(m.second)), true);
        return 1;
    case MessageId::SetFocus:
    case MessageId::Enable: invalidate(desk, id, nullptr, false); return 0;
    case MessageId::KillFocus:
        selected_ = false;
        // The key's release goes to whichever window has the focus by then, so a spin by key has
        // to end here or its SpinEnded would not be told.
        if (spinKey_ != Key::None) {
            spinKey_ = Key::None;
            endSpin(desk, id);
        }
        invalidate(desk, id, nullptr, false);
        return 0;
    case MessageId::KeyDown:
        if (Key(m.first) == Key::Up || Key(m.first) == Key::Down) {
            // A held key repeats by itself; the spin ends when it is let go.
            spinKey_ = Key(m.first);
            spin(desk, id, spinKey_ == Key::Up ? 1 : -1);
        }
        return 0;
    case MessageId::KeyUp:
        // Only the arrow key pressed last ends the spin: with Up held and Down then pressed,
        // letting go of Up changes nothing.
        if (spinKey_ != Key::None && Key(m.first) == spinKey_) {
            spinKey_ = Key::None;
            endSpin(desk, id);
        }
        return 0;
    case MessageId::Char: character(desk, id, char32_t(m.first)); return 0;
    case MessageId::LeftButtonDown:
    case MessageId::LeftButtonDoubleClick: {
        setFocus(desk, id);
        // If the focus did not end up here, the press is dropped.
        if (desk.input.focus != id)
            return 0;
        int arrow = arrowAt(desk, id, unpackPoint(m.second));
        if (arrow == 0) {
            selected_ = false;
            invalidate(desk, id, nullptr, false);
            return 0;
        }
        pressed_ = arrow;
        setCapture(desk, id);
        spin(desk, id, arrow);
        repeat_.start(desk, id);
        invalidate(desk, id, nullptr, false);
        return 0;
    }
    case MessageId::LeftButtonUp:
        if (pressed_ != 0) {
            // release clears pressed_ before the capture is given up, so a CaptureChanged that
            // follows finds 0 and SpinEnded is told once.
            release(desk, id);
            if (desk.input.capture == id)
                releaseCapture(desk);
            endSpin(desk, id);
        }
        return 0;
    case MessageId::CaptureChanged:
        if (pressed_ != 0) {
            release(desk, id);
            endSpin(desk, id);
        }
        return 0;
    default: break;
    }
    switch (ControlMessage(std::uint32_t(m.id))) {
    case ControlMessage::Traits:
        return kWantsArrows | kSelectsOnTab | (options_.readOnly ? 0 : kWantsChars);
    case ControlMessage::SelectAll:
        selected_ = true;
        invalidate(desk, id, nullptr, false);
        return 0;
    // The pointer is kept, not a copy of the font, so the Font has to outlive its use here.
    case ControlMessage::SetFont: font_ = reinterpret_cast<const Font*>(m.second); return 0;
    case ControlMessage::Describe: {
        auto* d = reinterpret_cast<ControlDescription*>(m.second);
        if (!array_.empty())
            describeItems(m, "spinbutton", array_, int(value_));
        d->kind = "spinbutton";
        d->hasPosition = hasValues();
        d->position = int(value_);
        return 1;
    }
    default: return defaultProcedure(desk, id, m);
    }
}

void SpinButton::paint(Desk& desk, WindowId id)
{
    Canvas c(desk, id);
    bool enabled = desk.windows.isEnabled(id);
    bool focused = desk.input.focus == id;
    Rect arrows = arrowArea(desk, id);
    Rect field{0, 0, arrows.left, c.size().height};
    c.fill(c.bounds(), c.palette().face);
    Rect inside = sunkenBox(c, field);
    c.fill(inside, enabled ? c.palette().window : c.palette().face);

    Rect area{inside.left + kMargin, inside.top, inside.right - kMargin, inside.bottom};
    // Text goes through a painter clipped to the field's inside: a centred or right-aligned text
    // wider than area starts left of it and would otherwise run over the sunken edge.
    Painter p = c.clippedTo(area);
    int width = font_->textWidth(field_);
    int x = options_.align == Align::Right    ? area.right - width
            : options_.align == Align::Centre ? area.left + (area.width() - width) / 2
                                              : area.left;
    int y = area.top + (area.height() - font_->height) / 2;
    // A read-only field shows the focus as its whole text selected.
    bool highlighted = focused && (selected_ || options_.readOnly) && !field_.empty();
    if (highlighted)
        p.fillRect({x, y, x + width, y + font_->height}, c.palette().selection);
    Pixel ink = !enabled      ? c.palette().greyText
                : highlighted ? c.palette().selectionText
                              : c.palette().text;
    p.text({x, y}, field_, *font_, ink, nullptr);
    if (focused && !highlighted)
        p.fillRect({x + width, y, x + width + 1, y + font_->height}, c.palette().text);

    if (arrows.width() > 0) {
        Rect up{arrows.left, arrows.top, arrows.right, arrows.top + arrows.height() / 2};
        Rect down{arrows.left, up.bottom, arrows.right, arrows.bottom};
        Pixel arrowInk = enabled ? c.palette().text : c.palette().shadow;
        arrow(c, raisedBox(c, up, pressed_ == 1), true, arrowInk);
        arrow(c, raisedBox(c, down, pressed_ == -1), false, arrowInk);
    }
}

} // namespace desk::widgets
