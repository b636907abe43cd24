/*
 * Runs a drop-down list as two windows: the field, whose messages come to handle, and a popup made
 * by open and destroyed by close, whose messages come to listHandle. Both work on the same items,
 * and a non-zero list_ means the popup is up. Keys, typed characters and a released mouse button
 * lead to choose, which selects, scrolls the popup and tells the parent. The popup holds the mouse
 * capture, so presses outside it reach it too; losing the capture or the focus closes it with the
 * choice kept.
 */
#include "desk/widgets/combo_box.h"

#include "desk/desk.h"
#include "desk/message_sending.h"
#include "desk/nonclient/default_procedure.h"
#include "desk/widgets/list_box.h"
#include "desk/window_manager.h"

namespace desk::widgets {

namespace {
constexpr char kListClass[] = "desk:droplist";
} // namespace

void ComboBox::showSelection(Desk& desk, WindowId id)
{
    // The window's text is the chosen item's, as a program or the dump reads it.
    if (Window* w = desk.windows.find(id)) {
        const std::string* text = items_.text(items_.selection());
        w->text = text ? *text : std::string();
    }
    invalidate(desk, id, nullptr, false);
}

int ComboBox::add(Desk& desk, WindowId id, std::string utf8)
{
    int at = items_.add(std::move(utf8));
    showSelection(desk, id);
    return at;
}

int ComboBox::insert(Desk& desk, WindowId id, int index, std::string utf8)
{
    int at = items_.insert(index, std::move(utf8));
    showSelection(desk, id);
    return at;
}

int ComboBox::insertSorted(Desk& desk, WindowId id, std::string utf8)
{
    int at = items_.insertSorted(std::move(utf8));
    invalidate(desk, id, nullptr, false);
    return at;
}

// The removed item may have been the chosen one, so the window's text is read afresh from the
// list.
int ComboBox::remove(Desk& desk, WindowId id, int index)
{
    int left = items_.remove(index);
    showSelection(desk, id);
    return left;
}

void ComboBox::clear(Desk& desk, WindowId id)
{
    items_.clear();
    showSelection(desk, id);
}

// Selects without telling the parent; choose adds the report for what the user does.
bool ComboBox::select(Desk& desk, WindowId id, int index)
{
    bool ok = items_.select(index);
    showSelection(desk, id);
    return ok;
}

void ComboBox::choose(Desk& desk, WindowId id, int index, bool picked)
{
    if (items_.count() == 0)
        return;
    // Steps past either end are pulled back: Up on item 0 asks for -1, gets 0, and ends below as
    // no change, with no report.
    index = std::clamp(index, 0, items_.count() - 1);
    if (index == items_.selection() && !(picked && options_.reportSameChoice))
        return;
    select(desk, id, index);
    if (list_ != 0) {
        hot_ = index;
        // Scrolls just far enough to show the row: with 6 rows from item 0, choosing item 7 makes
        // first_ 7 - 6 + 1 = 2, so items 2 to 7 show.
        if (hot_ < first_)
            first_ = hot_;
        else if (hot_ >= first_ + visibleRows_)
            first_ = hot_ - visibleRows_ + 1;
        invalidate(desk, list_, nullptr, false);
    }
    if (host_.notify)
        host_.notify(id, Notification::SelectionChanged, index, 0);
}

bool ComboBox::listHasBar() const
{
    return options_.scrollBar && items_.count() > visibleRows_;
}

void ComboBox::open(Desk& desk, WindowId id)
{
    if (list_ != 0 || items_.count() == 0)
        return;
    if (host_.notify)
        host_.notify(id, Notification::DroppedDown, 0, 0);
    // The parent's handler may have opened the list itself or destroyed the control, so both are
    // tested again. The rows are counted only after it, so items it adds are included.
    if (list_ != 0 || !desk.windows.exists(id))
        return;
    registerOwnClass(desk, kListClass);
    Rect field = desk.windows.screenRect(id);
    // The 2 is the popup's border. With a drop height of 80 and a font 13 high, 78 / 13 gives 6
    // rows; 4 items would take only 4 rows and a popup 54 high.
    int rowsFit = std::max(1, (dropHeight_ - 2) / font_->height);
    visibleRows_ = std::min(items_.count(), rowsFit);
    hot_ = items_.selection();
    beforeOpen_ = items_.selection();
    // Starts at the chosen item but leaves no empty rows at the end: with 10 items, 6 rows and
    // item 8 chosen, first_ is 4. With nothing chosen it is 0.
    first_ = std::clamp(hot_, 0, std::max(0, items_.count() - visibleRows_));
    CreateParams p;
    p.className = kListClass;
    p.flags = kPopup | kBorder;
    p.x = field.left;
    p.y = field.bottom;
    p.width = field.width();
    p.height = visibleRows_ * font_->height + 2;
    // Below the field, or above it where the screen has no room below.
    if (p.y + p.height > screenSize(desk).height && field.top - p.height >= 0)
        p.y = field.top - p.height;
    p.parent = id;
    WindowId list = createWindow(desk, p);
    if (list == 0)
        return;
    // The popup's procedure must not keep the combo box alive, so it holds a weak pointer; this
    // needs the combo box to be owned by a shared_ptr. The lock keeps it alive while a message is
    // handled, even if that message closes the list.
    std::weak_ptr<ComboBox> self = weak_from_this();
    installProcedure(desk, list, [self](WindowId w, const Message& m) -> std::intptr_t {
        if (auto combo = self.lock())
            return combo->listHandle(current(), w, m);
        return defaultProcedure(current(), w, m);
    });
    // Set before the popup is shown, since listRows measures the window through list_ when
    // painting. Showing it without activation leaves the focus on the field, whose loss would
    // close the list.
    list_ = list;
    showWindow(desk, list, ShowCommand::ShowNoActivate);
    setCapture(desk, list);
    invalidate(desk, id, nullptr, false);
}

void ComboBox::close(Desk& desk, WindowId id, bool keep)
{
    if (list_ == 0)
        return;
    WindowId list = list_;
    // Cleared before the capture is released and the window destroyed, so a CaptureChanged sent on
    // the way finds no open list and does not close it a second time.
    list_ = 0;
    if (desk.input.capture == list)
        releaseCapture(desk);
    destroyWindow(desk, list);
    invalidate(desk, id, nullptr, false);
    // A list that goes with its combo box tells nobody.
    if (const Window* w = desk.windows.find(id); host_.notify && w != nullptr && !w->destroying)
        host_.notify(id, Notification::ClosedUp, 0, 0);
    // Keys change the selection while the list is still open, so cancelling has to select the
    // earlier item again and report that as a change too. If nothing was chosen before, the new
    // choice stays.
    if (!keep && beforeOpen_ != items_.selection() && beforeOpen_ >= 0) {
        select(desk, id, beforeOpen_);
        if (host_.notify)
            host_.notify(id, Notification::SelectionChanged, beforeOpen_, 0);
    }
}

void ComboBox::keyDown(Desk& desk, WindowId id, Key key, Modifiers modifiers, bool system)
{
    bool alt = (modifiers & kAlt) != 0;
    // Tested before the system check because Alt with an arrow comes in as a system key. Other
    // system keys do nothing here.
    if (key == functionKey(4) || (alt && (key == Key::Down || key == Key::Up))) {
        if (list_ != 0)
            close(desk, id, true);
        else
            open(desk, id);
        return;
    }
    if (system)
        return;
    int at = items_.selection();
    // A page is one row less than the list shows, so one row stays in view: 6 rows step by 5. With
    // the list closed the step is 1.
    int page = std::max(1, (list_ != 0 ? visibleRows_ : 1) - 1);
    switch (key) {
    case Key::Up:
    case Key::Left: choose(desk, id, at < 0 ? 0 : at - 1); break;
    case Key::Down:
    case Key::Right: choose(desk, id, at < 0 ? 0 : at + 1); break;
    case Key::Home: choose(desk, id, 0); break;
    case Key::End: choose(desk, id, items_.count() - 1); break;
    case Key::PageUp: choose(desk, id, at - page); break;
    case Key::PageDown: choose(desk, id, at + page); break;
    case Key::Enter: close(desk, id, true); break;
    case Key::Escape: close(desk, id, false); break;
    default: break;
    }
}

std::intptr_t ComboBox::handle(Desk& desk, WindowId id, const Message& m)
{
    switch (m.id) {
    case MessageId::Create: {
        // The template gives the height with the list open; the field itself is one row.
        self_ = id;
        const Window* w = desk.windows.find(id);
        // A control made 101 high with a font 13 high keeps a field of 13 + 8 = 21 and leaves 80
        // for the list.
        dropHeight_ = std::max(0, w->rect.height() - fieldHeight(*font_));
        Rect r = Rect::fromSize(0, 0, w->rect.width(), fieldHeight(*font_));
        placeWindow(desk, id, 0, r, kNoMove | kNoZOrder | kNoActivate);
        return 0;
    }
    case MessageId::Destroy: close(desk, id, true); return 0;
    case MessageId::Paint: paint(desk, id); return 0;
    case MessageId::EraseBackground: return 1;
    case MessageId::SetFocus:
    case MessageId::Enable: invalidate(desk, id, nullptr, false); return 0;
    case MessageId::KillFocus:
        close(desk, id, true);
        invalidate(desk, id, nullptr, false);
        return 0;
    case MessageId::KeyDown: keyDown(desk, id, Key(m.first), Modifiers(m.second), false); return 0;
    case MessageId::SysKeyDown:
        keyDown(desk, id, Key(m.first), Modifiers(m.second), true);
        return defaultProcedure(desk, id, m);
    case MessageId::Char:
        if (char32_t(m.first) > U' ') {
            int i = items_.findPrefix(char32_t(m.first), items_.selection());
            if (i >= 0)
                choose(desk, id, i);
        }
        return 0;
    case MessageId::LeftButtonDown:
    case MessageId::LeftButtonDoubleClick:
        setFocus(desk, id);
        // The list opens only if the focus really came here, as KillFocus is what closes it when
        // the user moves on.
        if (desk.input.focus == id)
            open(desk, id);
        return 0;
    default: break;
    }
    switch (ControlMessage(std::uint32_t(m.id))) {
    case ControlMessage::Traits:
        // Enter and Esc are claimed only while the list is open; otherwise they remain the
        // dialog's.
        return kWantsArrows | kWantsChars | (list_ != 0 ? kWantsAllKeys : 0);
    case ControlMessage::SetFont: {
        font_ = reinterpret_cast<const Font*>(m.second);
        return 0;
    }
    case ControlMessage::Describe:
        return describeItems(m, "combobox", items_.items(), items_.selection());
    default: return defaultProcedure(desk, id, m);
    }
}

void ComboBox::paint(Desk& desk, WindowId id)
{
    Canvas c(desk, id);
    bool enabled = desk.windows.isEnabled(id);
    c.fill(c.bounds(), enabled ? c.palette().window : c.palette().face);
    Rect in = sunkenBox(c, c.bounds());
    Rect button{in.right - kScrollBarWidth, in.top, in.right, in.bottom};
    Rect inside = raisedBox(c, button, list_ != 0);
    arrow(c, inside, false, enabled ? c.palette().text : c.palette().shadow);
    Rect field{in.left + 1, in.top + 1, button.left - 1, in.bottom - 1};
    // While the list is open the highlight belongs to its hot row, so the field is drawn plain.
    bool focused = desk.input.focus == id && list_ == 0;
    if (focused)
        c.fill(field, c.palette().selection);
    if (const std::string* text = items_.text(items_.selection())) {
        Painter p = c.clippedTo(field);
        Pixel ink = !enabled  ? c.palette().greyText
                    : focused ? c.palette().selectionText
                              : c.palette().text;
        p.text({field.left + 1, field.top + (field.height() - font_->height) / 2},
               decodeUtf8(*text), *font_, ink, nullptr);
    }
    if (focused)
        focusFrame(c, field);
}

Rect ComboBox::listRows(Desk& desk) const
{
    Size s = clientSize(desk, list_);
    return {0, 0, s.width - (listHasBar() ? kScrollBarWidth : 0), s.height};
}

ScrollState ComboBox::listScroll(Desk&) const
{
    return {first_, visibleRows_, items_.count()};
}

std::intptr_t ComboBox::listHandle(Desk& desk, WindowId list, const Message& m)
{
    switch (m.id) {
    case MessageId::Paint: paintList(desk, list); return 0;
    case MessageId::EraseBackground: return 1;
    case MessageId::MouseActivate: return std::intptr_t(MouseActivation::NoActivate);
    case MessageId::MouseMove: {
        Point at = unpackPoint(m.second);
        Rect rows = listRows(desk);
        if (rows.contains(at)) {
            // With first_ at 4 and rows 13 high, y = 30 is row 4 + 2 = 6. Moving only marks the
            // row; the selection waits for the button's release.
            int row = std::min(items_.count() - 1, first_ + at.y / font_->height);
            if (row != hot_) {
                hot_ = row;
                invalidate(desk, list, nullptr, false);
            }
        }
        return 0;
    }
    case MessageId::LeftButtonDown:
    case MessageId::LeftButtonDoubleClick: {
        Point at = unpackPoint(m.second);
        Size s = clientSize(desk, list);
        Rect all{0, 0, s.width, s.height};
        if (!all.contains(at)) {
            close(desk, self_, true); // a click anywhere else closes the list
            return 0;
        }
        if (listHasBar()) {
            Rect bar{s.width - kScrollBarWidth, 0, s.width, s.height};
            ScrollState st = listScroll(desk);
            switch (scrollPartAt(bar, st, at)) {
            case ScrollPart::LineUp: first_ = std::max(0, first_ - 1); break;
            case ScrollPart::LineDown: first_ = std::min(st.lastFirst(), first_ + 1); break;
            case ScrollPart::PageUp: first_ = std::max(0, first_ - visibleRows_); break;
            case ScrollPart::PageDown:
                first_ = std::min(st.lastFirst(), first_ + visibleRows_);
                break;
            default: break;
            }
            invalidate(desk, list, nullptr, false);
        }
        return 0;
    }
    case MessageId::LeftButtonUp: {
        Point at = unpackPoint(m.second);
        // The release of the click that opened the list also comes here through the capture,
        // outside the rows, and must leave the list open.
        if (!listRows(desk).contains(at))
            return 0;
        int row = std::min(items_.count() - 1, first_ + at.y / font_->height);
        WindowId combo = self_;
        // The row is worked out first, because listRows needs the open popup. Closing before
        // choosing means the parent hears ClosedUp before SelectionChanged.
        close(desk, combo, true);
        choose(desk, combo, row, true);
        return 0;
    }
    case MessageId::CaptureChanged:
        // The message carries the window that takes the capture; the list taking it for itself is
        // no reason to close.
        if (list_ != 0 && WindowId(m.second) != list)
            close(desk, self_, true);
        return 0;
    default: return defaultProcedure(desk, list, m);
    }
}

void ComboBox::paintList(Desk& desk, WindowId list)
{
    Canvas c(desk, list);
    c.fill(c.bounds(), c.palette().window);
    paintRows(c, *font_, listRows(desk), items_, first_, hot_, -1, true);
    if (listHasBar()) {
        Size s = c.size();
        paintScrollBar(c, {s.width - kScrollBarWidth, 0, s.width, s.height}, listScroll(desk),
                       ScrollPart::None);
    }
}

} // namespace desk::widgets
