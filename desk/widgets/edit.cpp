/*
 * Runs a one-line text field from its window messages and draws it. Key, character and mouse
 * messages enter through handle and become caret moves or replacements of the selected range.
 * Typing, pasting and erasing meet in replaceSelection, which keeps to the length limit and passes
 * on to changed, where the window's copy of the text, the scroll position and the host are brought
 * up to date. Caret and anchor index the decoded text, so they must stay within its length.
 */
#include "desk/widgets/edit.h"

#include <algorithm>

#include "desk/desk.h"
#include "desk/nonclient/default_procedure.h"
#include "desk/widgets/clipboard.h"
#include "desk/window_manager.h"

namespace desk::widgets {

namespace {

constexpr int kMargin = 1; // between the border and the text

char32_t controlCode(char letter)
{
    return char32_t(letter - 'a' + 1);
}

} // namespace

// The anchor stays put while the caret extends a selection, so either may come first. Ordering
// them here gives callers a half-open range: anchor 7 and caret 3 yield {3, 7}.
std::pair<std::size_t, std::size_t> Edit::selection() const
{
    return {std::min(anchor_, caret_), std::max(anchor_, caret_)};
}

int Edit::xOf(std::size_t index) const
{
    return font_->textWidth(std::u32string_view(text_).substr(0, index));
}

Size Edit::textInset(const EditOptions& options)
{
    int border = options.sunkenBorder ? 2 : 0;
    return {border + kMargin, border};
}

Rect Edit::textArea(Desk& desk, WindowId id) const
{
    Size s = clientSize(desk, id);
    Size in = textInset(options_);
    return {in.width, in.height, s.width - in.width, s.height - in.height};
}

// Finds the gap between characters nearest to a window x. A point in the left half of a glyph
// counts as before it: with 8-pixel glyphs, 11 pixels into the text gives index 1 and 12 gives
// index 2. Left of the text gives 0, beyond it the text's length.
std::size_t Edit::indexAt(Desk& desk, WindowId id, int x) const
{
    int at = x - textArea(desk, id).left + scroll_;
    std::size_t i = 0;
    int left = 0;
    for (; i < text_.size(); ++i) {
        int advance = font_->glyph(text_[i]).advance;
        if (at < left + advance / 2)
            break;
        left += advance;
    }
    return i;
}

// When it has to scroll, it leaves about a third of the width beyond the caret, so the next few
// steps do not scroll again. With a width of 90 and the caret at 100, scroll_ goes from 0 to 40
// and the caret shows at 60.
void Edit::scrollToCaret(Desk& desk, WindowId id)
{
    int width = textArea(desk, id).width();
    int x = xOf(caret_);
    int before = scroll_;
    // The caret may stand just after the last character that fits.
    if (x < scroll_)
        scroll_ = std::max(0, x - width / 3);
    else if (x > scroll_ + width)
        scroll_ = x - width + std::max(1, width / 3);
    // Nothing scrolled off to the left when the whole text fits.
    if (xOf(text_.size()) <= width)
        scroll_ = 0;
    if (scroll_ != before)
        invalidate(desk, id, nullptr, false);
    // Wherever the caret went, it shows there at once.
    blink_.restart(desk, id);
}

// The window's text is written before the host hears of the change, so a handler that reads it
// there finds the new text. The notification comes last, once the scroll position fits too.
void Edit::changed(Desk& desk, WindowId id)
{
    if (Window* w = desk.windows.find(id))
        w->text = encodeUtf8(text_);
    scrollToCaret(desk, id);
    invalidate(desk, id, nullptr, false);
    if (host_.notify)
        host_.notify(id, Notification::Changed, 0, 0);
}

// Caret, anchor and scroll return to the start, as the old positions may lie beyond the new text.
// The length limit is not applied here.
void Edit::setText(Desk& desk, WindowId id, std::u32string text)
{
    text_ = std::move(text);
    caret_ = anchor_ = 0;
    scroll_ = 0;
    changed(desk, id);
}

void Edit::select(Desk& desk, WindowId id, int anchor, int caret)
{
    // A negative value means the end for the anchor as well as the caret, and values past the end
    // stop there: 0 and -1 select 0 to 5 in a text of 5.
    auto clamp = [&](int v) {
        return v < 0 ? text_.size() : std::min<std::size_t>(std::size_t(v), text_.size());
    };
    anchor_ = clamp(anchor);
    caret_ = clamp(caret);
    scrollToCaret(desk, id);
    invalidate(desk, id, nullptr, false);
}

void Edit::setReadOnly(Desk& desk, WindowId id, bool readOnly)
{
    options_.readOnly = readOnly;
    invalidate(desk, id, nullptr, true);
}

// Read-only is not checked here. keyDown and character do that before they edit, so the program
// can still write into a read-only field.
void Edit::replaceSelection(Desk& desk, WindowId id, std::u32string_view typed)
{
    auto [from, to] = selection();
    // The room is counted as if the selection were already gone: limit 10, text 10 and 3 selected
    // keep 7, so up to 3 characters go in. The comparison stops the unsigned subtraction from
    // wrapping when the text is already over the limit.
    std::size_t kept = text_.size() - (to - from);
    std::u32string piece(typed.substr(0, limit_ > kept ? limit_ - kept : 0));
    if (!options_.autoScroll) {
        // A field that does not scroll takes only what it can show.
        int width = textArea(desk, id).width();
        std::u32string rest = text_.substr(0, from) + text_.substr(to);
        while (!piece.empty() &&
               font_->textWidth(rest.substr(0, from) + piece + rest.substr(from)) > width)
            piece.pop_back();
    }
    // With nothing to put in and nothing to take out, no Changed is reported. An empty piece over
    // a selection goes on, which is how eraseSelection deletes.
    if (piece.empty() && from == to)
        return;
    text_.replace(from, to - from, piece);
    caret_ = anchor_ = from + piece.size();
    changed(desk, id);
}

void Edit::eraseSelection(Desk& desk, WindowId id)
{
    replaceSelection(desk, id, U"");
}

// Only the upper end is clamped, as the index is unsigned; a caller stepping left must stop at 0
// itself. Without extend the anchor follows and the selection collapses.
void Edit::moveCaret(Desk& desk, WindowId id, std::size_t to, bool extend)
{
    caret_ = std::min(to, text_.size());
    if (!extend)
        anchor_ = caret_;
    scrollToCaret(desk, id);
    invalidate(desk, id, nullptr, false);
}

bool Edit::keyDown(Desk& desk, WindowId id, Key key, Modifiers modifiers)
{
    bool shift = (modifiers & kShift) != 0;
    bool control = (modifiers & kControl) != 0;
    auto [from, to] = selection();
    switch (key) {
    case Key::Left:
        // Without Shift a selection collapses to its edge instead of stepping past it: with 3 to 7
        // selected, Left goes to 3 and Right to 7.
        moveCaret(desk, id, !shift && from != to ? from : (caret_ > 0 ? caret_ - 1 : 0), shift);
        return true;
    case Key::Right:
        moveCaret(desk, id, !shift && from != to ? to : caret_ + 1, shift);
        return true;
    case Key::Home: moveCaret(desk, id, 0, shift); return true;
    case Key::End: moveCaret(desk, id, text_.size(), shift); return true;
    case Key::Delete:
        if (shift) {
            character(desk, id, controlCode('x'));
        } else if (!options_.readOnly) {
            // With no selection the next character is selected first, so the erase has a range. At
            // the end of the text the range stays empty and nothing changes.
            if (from == to && caret_ < text_.size())
                anchor_ = caret_ + 1;
            eraseSelection(desk, id);
        }
        return true;
    case Key::Insert:
        if (control)
            character(desk, id, controlCode('c'));
        else if (shift)
            character(desk, id, controlCode('v'));
        return true;
    default: return false;
    }
}

// Copying comes before the read-only check, so text can be copied out of a read-only field; a cut
// there copies and leaves the text alone.
void Edit::character(Desk& desk, WindowId id, char32_t c)
{
    auto [from, to] = selection();
    if (c == controlCode('c') || c == controlCode('x')) {
        if (from != to)
            setClipboardText(text_.substr(from, to - from));
        if (c == controlCode('x') && !options_.readOnly && from != to)
            eraseSelection(desk, id);
        return;
    }
    if (options_.readOnly)
        return;
    if (c == controlCode('v')) {
        std::u32string pasted = clipboardText();
        // One line: a pasted text ends at its first line break.
        pasted = pasted.substr(0, pasted.find_first_of(U"\r\n"));
        replaceSelection(desk, id, pasted);
        return;
    }
    if (c == U'\b') {
        if (from == to && caret_ > 0)
            anchor_ = caret_ - 1;
        eraseSelection(desk, id);
        return;
    }
    if (c < U' ' || c == 0x7F)
        return;
    // The copy tells an accepted character from a refused one, so typing into a full field does
    // not report Filled again. Pasting returns earlier and does not report it.
    std::u32string before = text_;
    std::u32string one(1, c);
    replaceSelection(desk, id, one);
    // The change is told first, so whatever it enables is ready when the focus moves on.
    if (options_.autoTab && text_ != before && text_.size() >= limit_ && host_.notify)
        host_.notify(id, Notification::Filled, 0, 0);
}

std::intptr_t Edit::handle(Desk& desk, WindowId id, const Message& m)
{
    switch (m.id) {
    case MessageId::Create:
        if (const Window* w = desk.windows.find(id))
            text_ = decodeUtf8(w->text);
        return 0;
    case MessageId::Paint: paint(desk, id); return 0;
    case MessageId::EraseBackground: return 1;
    case MessageId::SetText:
        setText(desk, id, decodeUtf8(reinterpret_cast<const char*>(m.second)));
        return 1;
    case MessageId::SetFocus:
    case MessageId::KillFocus:
        if (m.id == MessageId::SetFocus)
            blink_.start(desk, id);
        else
            blink_.stop(desk, id);
        invalidate(desk, id, nullptr, false);
        if (host_.notify)
            host_.notify(id,
                         m.id == MessageId::SetFocus ? Notification::FocusGained
                                                     : Notification::FocusLost,
                         0, 0);
        return 0;
    case MessageId::Enable: invalidate(desk, id, nullptr, false); return 0;
    case MessageId::KeyDown: keyDown(desk, id, Key(m.first), Modifiers(m.second)); return 0;
    case MessageId::Char: character(desk, id, char32_t(m.first)); return 0;
    case MessageId::LeftButtonDown:
    case MessageId::LeftButtonDoubleClick:
        // The focus is checked after asking for it: if it is not here, neither a caret move nor a
        // drag begins.
        setFocus(desk, id);
        if (desk.input.focus != id)
            return 0;
        moveCaret(desk, id, indexAt(desk, id, unpackPoint(m.second).x),
                  (m.first & kShiftHeld) != 0);
        setCapture(desk, id);
        dragging_ = true;
        return 0;
    case MessageId::MouseMove:
        if (dragging_)
            moveCaret(desk, id, indexAt(desk, id, unpackPoint(m.second).x), true);
        return 0;
    case MessageId::LeftButtonUp:
        if (dragging_) {
            dragging_ = false;
            if (desk.input.capture == id)
                releaseCapture(desk);
        }
        return 0;
    case MessageId::CaptureChanged: dragging_ = false; return 0;
    case MessageId::Timer:
        if (!blink_.tick(desk, id, m))
            return defaultProcedure(desk, id, m);
        invalidate(desk, id, nullptr, false);
        return 0;
    default: break;
    }
    switch (ControlMessage(std::uint32_t(m.id))) {
    case ControlMessage::Traits: return kWantsArrows | kWantsChars | kSelectsOnTab;
    case ControlMessage::SelectAll: select(desk, id, 0, -1); return 0;
    // The field keeps the pointer, not a copy, so the font must stay alive while it is in use
    // here.
    case ControlMessage::SetFont: font_ = reinterpret_cast<const Font*>(m.second); return 0;
    case ControlMessage::Describe:
        reinterpret_cast<ControlDescription*>(m.second)->kind = "edit";
        return 1;
    default: return defaultProcedure(desk, id, m);
    }
}

void Edit::paint(Desk& desk, WindowId id)
{
    Canvas c(desk, id);
    bool enabled = desk.windows.isEnabled(id);
    bool focused = desk.input.focus == id;
    c.eraseWith(host_, id, enabled && !options_.readOnly ? c.palette().window : c.palette().face);
    if (options_.sunkenBorder)
        sunkenBox(c, c.bounds());
    Rect area = textArea(desk, id);
    Painter p = c.clippedTo(area);
    int y = area.top + (area.height() - font_->height) / 2;
    int x0 = area.left - scroll_;
    Pixel ink = enabled ? c.text() : c.palette().greyText;
    p.text({x0, y}, text_, *font_, ink, nullptr);
    auto [from, to] = selection();
    if (focused && from != to) {
        Rect band{x0 + xOf(from), y, x0 + xOf(to), y + font_->height};
        p.fillRect(band, c.palette().selection);
        p.text({band.left, y}, std::u32string_view(text_).substr(from, to - from), *font_,
               c.palette().selectionText, nullptr);
    }
    if (focused && blink_.shown()) {
        // A caret after the last character that fits could fall just outside the clipped area, so
        // it is pulled back to the last visible column.
        int x = std::min(x0 + xOf(caret_), area.right - 1);
        p.fillRect({x, y, x + 1, y + font_->height}, c.palette().text);
    }
}

} // namespace desk::widgets
