/*
 * Runs a list box with one selection and up to two scroll bars from its window messages. The
 * client area is divided by inner, hasBar, rows, bar and sideBar, worked out anew on each call, so
 * painting and mouse handling agree on it. User input goes through choose, which reports a new
 * selection to the host, while the program's select changes it silently. The scroll positions
 * first_ and left_ are moved through setFirst and setLeft, which clamp them to the items.
 */
#include "desk/widgets/list_box.h"

#include "desk/desk.h"
#include "desk/nonclient/default_procedure.h"
#include "desk/window_manager.h"

namespace desk::widgets {

// A last row that fits only in part is still drawn and clipped. The focus frame is drawn on c, not
// on the clipped painter, so its rectangle is cut to the area here. A disabled list greys the
// selected row's text too.
void paintRows(Canvas& c, const Font& font, const Rect& area, const ItemList& items, int first,
               int highlighted, int framed, bool enabled, int left)
{
    Painter p = c.clippedTo(area);
    int h = font.height;
    for (int i = first, y = area.top; i < items.count() && y < area.bottom; ++i, y += h) {
        Rect row{area.left, y, area.right, y + h};
        bool selected = i == highlighted;
        if (selected)
            p.fillRect(row, c.palette().selection);
        Pixel ink = !enabled   ? c.palette().greyText
                    : selected ? c.palette().selectionText
                               : c.palette().text;
        p.text({row.left + 2 - left, y}, decodeUtf8(*items.text(i)), font, ink, nullptr);
        if (i == framed)
            focusFrame(c, row.intersect(area));
    }
}

Rect ListBox::inner(Desk& desk, WindowId id) const
{
    Size s = clientSize(desk, id);
    int b = options_.sunkenBorder ? 2 : 0;
    return {b, b, s.width - b, s.height - b};
}

// Works from inner and not from rows, because rows asks hasBar and the two would call each other
// without end. Ten rows of 13 need 130 pixels, so a height of 120 brings the bar and 130 does not.
bool ListBox::hasBar(Desk& desk, WindowId id) const
{
    if (options_.alwaysScrollBar)
        return true;
    if (!options_.scrollBar)
        return false;
    int height = inner(desk, id).height() - (options_.horizontalScrollBar ? kScrollBarWidth : 0);
    return items_.count() * rowHeight() > height;
}

Rect ListBox::rows(Desk& desk, WindowId id) const
{
    Rect r = inner(desk, id);
    if (hasBar(desk, id))
        r.right -= kScrollBarWidth;
    if (options_.horizontalScrollBar)
        r.bottom -= kScrollBarWidth;
    return r;
}

// Gives a rectangle whether or not the bar is shown; hasBar decides whether it means anything.
Rect ListBox::bar(Desk& desk, WindowId id) const
{
    Rect r = inner(desk, id);
    int bottom = r.bottom - (options_.horizontalScrollBar ? kScrollBarWidth : 0);
    return {r.right - kScrollBarWidth, r.top, r.right, bottom};
}

Rect ListBox::sideBar(Desk& desk, WindowId id) const
{
    Rect r = inner(desk, id);
    int right = r.right - (hasBar(desk, id) ? kScrollBarWidth : 0);
    return {r.left, r.bottom - kScrollBarWidth, right, r.bottom};
}

// Counts whole rows: 100 pixels at 13 a row make 7 visible, and the partly shown eighth is left
// out. At least 1 is given, so a page step cannot shrink to nothing.
ScrollState ListBox::scrollState(Desk& desk, WindowId id) const
{
    return {first_, std::max(1, rows(desk, id).height() / rowHeight()), items_.count()};
}

ScrollState ListBox::sideState(Desk& desk, WindowId id) const
{
    // The widest item with the room the rows leave either side of their text.
    int widest = 0;
    // Each call decodes and measures every item, so its cost grows with the list.
    for (const std::string& item : items_.items())
        widest = std::max(widest, font_->textWidth(decodeUtf8(item)) + 4);
    return {left_, std::max(1, rows(desk, id).width()), widest};
}

void ListBox::setLeft(Desk& desk, WindowId id, int left)
{
    left = std::clamp(left, 0, sideState(desk, id).lastFirst());
    if (left != left_) {
        left_ = left;
        invalidate(desk, id, nullptr, false);
    }
}

// Clamping here lets line, page and thumb moves pass positions beyond either end.
void ListBox::setFirst(Desk& desk, WindowId id, int first)
{
    first = std::clamp(first, 0, scrollState(desk, id).lastFirst());
    if (first != first_) {
        first_ = first;
        invalidate(desk, id, nullptr, false);
    }
}

// Scrolls no further than needed: with 7 rows visible from row 0, asking for row 9 makes 3 the
// first, which puts row 9 at the bottom.
void ListBox::ensureVisible(Desk& desk, WindowId id, int index)
{
    ScrollState s = scrollState(desk, id);
    if (index < first_)
        setFirst(desk, id, index);
    else if (index >= first_ + s.visible)
        setFirst(desk, id, index - s.visible + 1);
}

int ListBox::add(Desk& desk, WindowId id, std::string utf8)
{
    int at = items_.add(std::move(utf8));
    invalidate(desk, id, nullptr, false);
    return at;
}

int ListBox::insertSorted(Desk& desk, WindowId id, std::string utf8)
{
    int at = items_.insertSorted(std::move(utf8));
    invalidate(desk, id, nullptr, false);
    return at;
}

int ListBox::insert(Desk& desk, WindowId id, int index, std::string utf8)
{
    int at = items_.insert(index, std::move(utf8));
    if (at >= 0)
        invalidate(desk, id, nullptr, false);
    return at;
}

int ListBox::remove(Desk& desk, WindowId id, int index)
{
    int left = items_.remove(index);
    if (left >= 0) {
        caret_ = std::min(caret_, std::max(0, left - 1));
        // Setting the same positions again clamps them to the items that are left, as a shorter or
        // narrower list may no longer reach that far.
        setFirst(desk, id, first_);
        setLeft(desk, id, left_);
        invalidate(desk, id, nullptr, false);
    }
    return left;
}

void ListBox::clear(Desk& desk, WindowId id)
{
    items_.clear();
    first_ = left_ = caret_ = 0;
    invalidate(desk, id, nullptr, false);
}

// Reports nothing to the host; choose builds on it for the user's side. Clearing with -1 leaves
// caret_ and the scroll position as they are.
bool ListBox::select(Desk& desk, WindowId id, int index)
{
    if (!items_.select(index))
        return false;
    if (index >= 0) {
        caret_ = index;
        ensureVisible(desk, id, index);
    }
    invalidate(desk, id, nullptr, false);
    return true;
}

void ListBox::choose(Desk& desk, WindowId id, int index)
{
    // An empty list has to return before the clamp, whose upper bound would be -1, below its lower
    // one. Otherwise positions past either end land on the nearest item, so keyDown can pass at -
    // page unchecked.
    if (items_.count() == 0)
        return;
    index = std::clamp(index, 0, items_.count() - 1);
    // Read before select overwrites it, so that choosing the row already selected reports nothing.
    bool changed = items_.selection() != index;
    select(desk, id, index);
    if (changed && options_.notify && host_.notify)
        host_.notify(id, Notification::SelectionChanged, index, 0);
}

// A drag above or below the rows sticks to the edge row: with rows from 2 to 93, a row height of
// 13 and first_ at 4, a y of 200 becomes 92 and gives row 4 + 6 = 10. Blank space under the items
// gives the last one. Callers rule out an empty list, for which the result would be -1.
int ListBox::rowAt(Desk& desk, WindowId id, Point at) const
{
    Rect r = rows(desk, id);
    int y = std::clamp(at.y, r.top, r.bottom - 1);
    int row = first_ + (y - r.top) / rowHeight();
    return std::min(row, items_.count() - 1);
}

// On the horizontal bar LineUp and PageUp mean left. Parts other than the line and page ones move
// nothing, and the setters do the clamping.
void ListBox::scrollBy(Desk& desk, WindowId id, ScrollPart part, Orientation o)
{
    if (o == Orientation::Horizontal) {
        // Sideways by a character, or by what the rows show.
        int step = part == ScrollPart::LineUp     ? -font_->averageWidth
                   : part == ScrollPart::LineDown ? font_->averageWidth
                   : part == ScrollPart::PageUp   ? -sideState(desk, id).visible
                   : part == ScrollPart::PageDown ? sideState(desk, id).visible
                                                  : 0;
        setLeft(desk, id, left_ + step);
        return;
    }
    ScrollState s = scrollState(desk, id);
    switch (part) {
    case ScrollPart::LineUp: setFirst(desk, id, first_ - 1); break;
    case ScrollPart::LineDown: setFirst(desk, id, first_ + 1); break;
    case ScrollPart::PageUp: setFirst(desk, id, first_ - s.visible); break;
    case ScrollPart::PageDown: setFirst(desk, id, first_ + s.visible); break;
    default: break;
    }
}

void ListBox::keyDown(Desk& desk, WindowId id, Key key)
{
    // A page keeps one row of the old view in sight: with 7 visible it moves by 6.
    int page = std::max(1, scrollState(desk, id).visible - 1);
    int at = items_.selection() >= 0 ? items_.selection() : caret_;
    switch (key) {
    case Key::Up: choose(desk, id, items_.selection() < 0 ? 0 : at - 1); break;
    case Key::Down: choose(desk, id, items_.selection() < 0 ? 0 : at + 1); break;
    case Key::Home: choose(desk, id, 0); break;
    case Key::End: choose(desk, id, items_.count() - 1); break;
    case Key::PageUp: choose(desk, id, at - page); break;
    case Key::PageDown: choose(desk, id, at + page); break;
    case Key::Enter:
        if (options_.enterChooses && options_.notify && host_.notify && items_.selection() >= 0)
            host_.notify(id, Notification::DoubleClicked, items_.selection(), 0);
        break;
    case Key::Left:
    case Key::Right:
        if (options_.horizontalScrollBar)
            scrollBy(desk, id, key == Key::Left ? ScrollPart::LineUp : ScrollPart::LineDown,
                     Orientation::Horizontal);
        break;
    default: break;
    }
}

void ListBox::mouse(Desk& desk, WindowId id, const Message& m)
{
    Point at = unpackPoint(m.second);
    bool down = m.id == MessageId::LeftButtonDown || m.id == MessageId::LeftButtonDoubleClick;
    if (down) {
        setFocus(desk, id);
        bool vertical = hasBar(desk, id) && bar(desk, id).contains(at);
        bool sideways = options_.horizontalScrollBar && sideBar(desk, id).contains(at);
        if (vertical || sideways) {
            pressedBar_ = vertical ? Orientation::Vertical : Orientation::Horizontal;
            Rect b = vertical ? bar(desk, id) : sideBar(desk, id);
            ScrollState s = vertical ? scrollState(desk, id) : sideState(desk, id);
            pressedPart_ = scrollPartAt(b, s, at, pressedBar_);
            Rect thumb = thumbRect(b, s, pressedBar_);
            // Remembers where in the thumb the press fell, so that moves can subtract it and the
            // thumb does not jump to the pointer: grabbed 5 pixels down, a pointer at 40 puts its
            // top at 35.
            if (pressedPart_ == ScrollPart::Thumb)
                thumbGrab_ = vertical ? at.y - thumb.top : at.x - thumb.left;
            else
                scrollBy(desk, id, pressedPart_, pressedBar_);
            setCapture(desk, id);
            invalidate(desk, id, nullptr, false);
            return;
        }
        if (items_.count() == 0 || !rows(desk, id).contains(at))
            return;
        // The selection moves first, so a double-click on a row not yet selected reports
        // SelectionChanged before DoubleClicked. Once DoubleClicked is reported, no drag starts
        // and no capture is taken.
        choose(desk, id, rowAt(desk, id, at));
        if (m.id == MessageId::LeftButtonDoubleClick && options_.notify && host_.notify) {
            host_.notify(id, Notification::DoubleClicked, items_.selection(), 0);
            return;
        }
        selecting_ = true;
        setCapture(desk, id);
        return;
    }
    if (m.id == MessageId::MouseMove) {
        if (pressedPart_ == ScrollPart::Thumb && pressedBar_ == Orientation::Vertical)
            setFirst(desk, id,
                     firstForThumb(bar(desk, id), scrollState(desk, id), at.y - thumbGrab_));
        else if (pressedPart_ == ScrollPart::Thumb)
            setLeft(desk, id,
                    firstForThumb(sideBar(desk, id), sideState(desk, id), at.x - thumbGrab_,
                                  Orientation::Horizontal));
        else if (selecting_ && items_.count() > 0)
            choose(desk, id, rowAt(desk, id, at));
        return;
    }
    if (m.id == MessageId::LeftButtonUp) {
        // Noted before both states are cleared, as it decides whether this button release ends a
        // press that took the capture.
        bool had = selecting_ || pressedPart_ != ScrollPart::None;
        selecting_ = false;
        if (pressedPart_ != ScrollPart::None) {
            pressedPart_ = ScrollPart::None;
            invalidate(desk, id, nullptr, false);
        }
        if (had && desk.input.capture == id)
            releaseCapture(desk);
    }
}

std::intptr_t ListBox::handle(Desk& desk, WindowId id, const Message& m)
{
    switch (m.id) {
    case MessageId::Create:
        // Rounds the height down to whole rows but keeps at least one: 100 pixels with 4 of border
        // and rows of 13 give 7 rows and 95 pixels. The origin in r does not matter because of
        // kNoMove.
        if (options_.integralHeight) {
            const Window* w = desk.windows.find(id);
            int border = options_.sunkenBorder ? 4 : 0;
            int rows = std::max(1, (w->rect.height() - border) / rowHeight());
            Rect r = Rect::fromSize(0, 0, w->rect.width(), rows * rowHeight() + border);
            placeWindow(desk, id, 0, r, kNoMove | kNoZOrder | kNoActivate);
        }
        return 0;
    case MessageId::Paint: paint(desk, id); return 0;
    case MessageId::EraseBackground: return 1;
    case MessageId::SetFocus:
    case MessageId::KillFocus:
    case MessageId::Enable:
    case MessageId::Size: invalidate(desk, id, nullptr, false); return 0;
    case MessageId::KeyDown: keyDown(desk, id, Key(m.first)); return 0;
    case MessageId::Char:
        if (char32_t(m.first) > U' ') {
            // Searching on from the selection lets repeated presses of one letter step through the
            // items that start with it.
            int i = items_.findPrefix(char32_t(m.first), items_.selection());
            if (i >= 0)
                choose(desk, id, i);
        }
        return 0;
    case MessageId::LeftButtonDown:
    case MessageId::LeftButtonDoubleClick:
    case MessageId::LeftButtonUp:
    case MessageId::MouseMove: mouse(desk, id, m); return 0;
    // Losing the capture ends a drag or a bar press, so later moves neither scroll nor select.
    case MessageId::CaptureChanged:
        selecting_ = false;
        pressedPart_ = ScrollPart::None;
        return 0;
    default: break;
    }
    switch (ControlMessage(std::uint32_t(m.id))) {
    case ControlMessage::Traits:
        return kWantsArrows | kWantsChars | (options_.enterChooses ? kWantsEnter : 0);
    case ControlMessage::SetFont: font_ = reinterpret_cast<const Font*>(m.second); return 0;
    case ControlMessage::Describe:
        return describeItems(m, "listbox", items_.items(), items_.selection());
    default: return defaultProcedure(desk, id, m);
    }
}

void ListBox::paint(Desk& desk, WindowId id)
{
    Canvas c(desk, id);
    bool enabled = desk.windows.isEnabled(id);
    c.eraseWith(host_, id, c.palette().window);
    if (options_.sunkenBorder)
        sunkenBox(c, c.bounds());
    // The highlight follows the selection and the focus frame follows caret_; the two part when
    // the selection is cleared.
    paintRows(c, *font_, rows(desk, id), items_, first_, items_.selection(),
              desk.input.focus == id ? caret_ : -1, enabled, left_);
    // One pressed part serves both bars, so the bar that is not pressed must be given None.
    auto pressedOn = [&](Orientation o) {
        return pressedBar_ == o ? pressedPart_ : ScrollPart::None;
    };
    if (hasBar(desk, id))
        paintScrollBar(c, bar(desk, id), scrollState(desk, id), pressedOn(Orientation::Vertical));
    if (options_.horizontalScrollBar) {
        paintScrollBar(c, sideBar(desk, id), sideState(desk, id),
                       pressedOn(Orientation::Horizontal), Orientation::Horizontal);
        // The corner where the two bars meet.
        if (hasBar(desk, id))
            c.fill({bar(desk, id).left, sideBar(desk, id).top, bar(desk, id).right,
                    sideBar(desk, id).bottom},
                   c.palette().face);
    }
}

} // namespace desk::widgets
