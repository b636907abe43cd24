/*
 * Turns mouse messages on a row of image buttons into commands for the parent window, and draws
 * the buttons. A press stores the button's index in held_ and takes the capture, moves keep
 * heldInside_ up to date, and release sends the command if the pointer is still on that button.
 * While nothing is held, moves and timer ticks go to the tip tracker instead, with a button's
 * command as the tool number. Hit testing and painting both take their geometry from buttonRect,
 * so what is drawn and what can be clicked stay in step.
 */
#include "desk/widgets/toolbar.h"

#include "desk/desk.h"
#include "desk/message_sending.h"
#include "desk/nonclient/default_procedure.h"
#include "desk/update.h"
#include "desk/window_manager.h"

namespace desk::widgets {

std::intptr_t Toolbar::handle(Desk& desk, WindowId id, const Message& m)
{
    switch (m.id) {
    case MessageId::Paint: paint(desk, id); return 0;
    case MessageId::EraseBackground: return 1;
    case MessageId::LeftButtonDown:
    case MessageId::LeftButtonDoubleClick: {
        // Any press on the bar ends the current tip, even one that lands between the buttons.
        tips_.pressed(desk);
        held_ = buttonAt(unpackPoint(m.second));
        heldInside_ = held_ >= 0;
        if (held_ >= 0) {
            // With the capture, moves and the release still arrive here when the pointer has left
            // the bar.
            setCapture(desk, id);
            invalidate(desk, id, nullptr, false);
        }
        return 0;
    }
    case MessageId::MouseMove:
        if (held_ < 0) {
            tips_.moved(desk, id, commandAt(unpackPoint(m.second)));
        } else {
            // The button looks pressed just while the pointer is on it, and a repaint is asked for
            // only when the pointer crosses its border.
            bool inside = buttonAt(unpackPoint(m.second)) == held_;
            if (inside != heldInside_) {
                heldInside_ = inside;
                invalidate(desk, id, nullptr, false);
            }
        }
        return 0;
    case MessageId::LeftButtonUp: release(desk, id, unpackPoint(m.second)); return 0;
    case MessageId::Timer:
        if (m.first != TipTracker::kTimer)
            return defaultProcedure(desk, id, m);
        // The tracker is told -1 while a button is held, so no tip comes up during a press.
        tips_.tick(desk, id, held_ < 0 ? commandUnderPointer(desk, id) : -1);
        return 0;
    case MessageId::Destroy: tips_.close(desk); return defaultProcedure(desk, id, m);
    case MessageId::CaptureChanged:
        // Losing the capture in mid-press cancels it: no command is sent, and a later button-up
        // finds nothing held.
        if (held_ >= 0) {
            held_ = -1;
            invalidate(desk, id, nullptr, false);
        }
        return 0;
    default: return defaultProcedure(desk, id, m);
    }
}

void Toolbar::release(Desk& desk, WindowId id, Point at)
{
    int index = held_;
    // Cleared before the capture is released, so that a CaptureChanged arriving during that call
    // finds no press to cancel; index keeps the button for the rest of the method.
    held_ = -1;
    if (desk.input.capture == id)
        releaseCapture(desk);
    if (index < 0 || buttonAt(at) != index)
        return;
    ToolButton& b = buttons_[std::size_t(index)];
    // The check flips before the command goes out, so a parent that calls find while handling it
    // sees the new state.
    if (b.kind == ToolKind::Check)
        b.checked = !b.checked;
    invalidate(desk, id, nullptr, false);
    const Window* w = desk.windows.find(id);
    if (w != nullptr && w->parent != 0)
        sendMessage(desk, w->parent, MessageId::Command, std::uintptr_t(packWords(b.command, 0)),
                    std::intptr_t(id));
}

void Toolbar::autosize(Desk& desk, WindowId id)
{
    const Window* w = desk.windows.find(id);
    if (w == nullptr || w->parent == 0)
        return;
    Size parent = clientSize(desk, w->parent);
    // With the default sizes the height is 22 + 2 * 2 = 26, or 28 when the window is framed.
    placeWindow(desk, id, 0, {0, 0, parent.width, height()}, kNoZOrder | kNoActivate);
}

// The result tells whether the command was found, not whether the state changed. The parent gets
// no command message for a change made here.
bool Toolbar::setChecked(Desk& desk, WindowId id, int command, bool checked)
{
    for (ToolButton& b : buttons_) {
        // A separator's command is 0 by default, so without the kind test a search for 0 could
        // stop at one.
        if (b.kind != ToolKind::Separator && b.command == command) {
            if (b.checked != checked) {
                b.checked = checked;
                invalidate(desk, id, nullptr, false);
            }
            return true;
        }
    }
    return false;
}

const ToolButton* Toolbar::find(int command) const
{
    for (const ToolButton& b : buttons_)
        if (b.kind != ToolKind::Separator && b.command == command)
            return &b;
    return nullptr;
}

// The x is the sum of the widths before it: a button, a separator and a button of default size
// start at 2, 25 and 33. The index must be below the number of buttons, since it is not checked.
Rect Toolbar::buttonRect(std::size_t index) const
{
    int x = kPadding;
    for (std::size_t i = 0; i < index; ++i)
        x += buttons_[i].kind == ToolKind::Separator ? kSeparatorWidth : options_.button.width;
    int width =
        buttons_[index].kind == ToolKind::Separator ? kSeparatorWidth : options_.button.width;
    return Rect::fromSize(x, kPadding, width, options_.button.height);
}

// Separators and disabled buttons count as empty space, which keeps them from being pressed and
// from showing tips.
int Toolbar::buttonAt(Point p) const
{
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const ToolButton& b = buttons_[i];
        if (b.kind != ToolKind::Separator && b.enabled && buttonRect(i).contains(p))
            return int(i);
    }
    return -1;
}

// Where the pointer is now, which may be over another window by then.
int Toolbar::commandUnderPointer(Desk& desk, WindowId id) const
{
    if (desk.windows.windowAt(desk.input.pointer.at) != id)
        return -1;
    // A timer tick carries no mouse position, so the desk's pointer is used and moved into client
    // coordinates.
    Point origin = desk.windows.clientOrigin(id);
    return commandAt({desk.input.pointer.at.x - origin.x, desk.input.pointer.at.y - origin.y});
}

int Toolbar::commandAt(Point p) const
{
    int index = buttonAt(p);
    return index < 0 ? -1 : buttons_[std::size_t(index)].command;
}

void Toolbar::paint(Desk& desk, WindowId id)
{
    Canvas c(desk, id);
    c.fill(c.bounds(), c.palette().face);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const ToolButton& b = buttons_[i];
        if (b.kind == ToolKind::Separator)
            continue;
        Rect r = buttonRect(i);
        bool down = (int(i) == held_ && heldInside_) || b.checked;
        Rect inside = raisedBox(c, r, down);
        // A checked button that is not held shows the light dither of the classic look.
        if (b.checked && int(i) != held_) {
            // Starting x one further on when y + left is odd gives pixels whose x + y is even, a
            // checkerboard: with left 5, row 4 starts at 6 and row 5 at 5.
            for (int y = inside.top; y < inside.bottom; ++y)
                for (int x = inside.left + ((y + inside.left) & 1); x < inside.right; x += 2)
                    c.fill({x, y, x + 1, y + 1}, c.palette().highlight);
        }
        if (options_.strip == nullptr)
            continue;
        // The image is centred, and moves one pixel right and down with a pressed button: 16 by 15
        // in 23 by 22 sits 3 pixels in, or 4 when down.
        int shift = down ? 1 : 0;
        Point at{r.left + (r.width() - options_.image.width) / 2 + shift,
                 r.top + (r.height() - options_.image.height) / 2 + shift};
        // Images lie side by side in the strip, so image 2 of width 16 is taken from x = 32.
        Rect source = Rect::fromSize(b.image * options_.image.width, 0, options_.image.width,
                                     options_.image.height);
        c.painter().blit(options_.strip->pixels, source, at);
    }
}

} // namespace desk::widgets
