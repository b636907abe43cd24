/*
 * Runs the two modal loops of a window's frame: one moves or sizes the window, the other follows a
 * title bar box held down. Both take the capture, draw messages through getMessage until something
 * ends them, and dispatch what is neither keyboard nor mouse, so other work goes on. The frame
 * loop keeps one running offset and works each rectangle out afresh from the starting one. The box
 * loop only tracks whether the pointer is over the box, and sends its SysCommand once the loop is
 * over and the capture given up.
 */
#include "desk/tracking/move_size_loop.h"

#include "desk/desk.h"
#include "desk/event_loop.h"
#include "desk/frame.h"
#include "desk/window_manager.h"

namespace desk {

namespace {

constexpr int kKeyStep = 8;

// The rectangle a grip gives when dragged by `d` from `start`, no smaller than `least`.
Rect dragged(const Rect& start, HitCode grip, Point d, Size least)
{
    if (grip == HitCode::Caption)
        return start.offset(d.x, d.y);
    Rect r = start;
    bool left = grip == HitCode::Left || grip == HitCode::TopLeft || grip == HitCode::BottomLeft;
    bool right =
        grip == HitCode::Right || grip == HitCode::TopRight || grip == HitCode::BottomRight;
    bool top = grip == HitCode::Top || grip == HitCode::TopLeft || grip == HitCode::TopRight;
    bool bottom =
        grip == HitCode::Bottom || grip == HitCode::BottomLeft || grip == HitCode::BottomRight;
    // The moving edge stops short of the fixed one. With left 100, right 300 and a least width of
    // 120, a drag of 150 gives min(250, 180) = 180, and the right edge stays at 300.
    if (left)
        r.left = std::min(start.left + d.x, start.right - least.width);
    if (right)
        r.right = std::max(start.right + d.x, start.left + least.width);
    if (top)
        r.top = std::min(start.top + d.y, start.bottom - least.height);
    if (bottom)
        r.bottom = std::max(start.bottom + d.y, start.top + least.height);
    return r;
}

} // namespace

void trackFrame(Desk& desk, WindowId id, HitCode grip, Point start, bool byKeys)
{
    Window* w = desk.windows.find(id);
    if (w == nullptr)
        return;
    // A copy, since the window's own rectangle changes with each step: measuring from it keeps
    // clamped steps from adding up and lets Escape go back.
    const Rect startRect = w->rect;
    Size least = frameTheme(desk).smallestTrack(*w);
    Point delta;
    ++desk.nestedLoops;
    setCapture(desk, id);
    auto follow = [&] {
        Rect to = dragged(startRect, grip, delta, least);
        // An unchanged rectangle places nothing, as when a drag goes on past the least size.
        if (to != desk.windows.find(id)->rect)
            placeWindow(desk, id, 0, to, kNoZOrder | kNoActivate | kPlacedAsIs);
    };
    while (desk.windows.exists(id)) {
        Message m;
        if (!getMessage(desk, m)) {
            // The loop has swallowed the quit, so it is posted again with its exit code for the
            // loop outside to see.
            postQuit(desk, int(m.first));
            break;
        }
        if (m.id == MessageId::MouseMove) {
            if (!byKeys) {
                // The whole distance from the press, not a step: from (200, 50) to (230, 40) it is
                // (30, -10), whatever came before.
                delta = {m.pointer.x - start.x, m.pointer.y - start.y};
                follow();
            }
        } else if (m.id == MessageId::LeftButtonUp || m.id == MessageId::LeftButtonDown) {
            // A button press ends the loop too, which is how a click finishes a move made by keys;
            // the window stays where it is.
            break;
        } else if (m.id == MessageId::KeyDown || m.id == MessageId::SysKeyDown) {
            auto key = Key(m.first);
            if (key == Key::Escape) {
                // With no offset dragged() gives the starting rectangle again, provided that was
                // no smaller than `least`.
                delta = {};
                follow();
                break;
            }
            if (key == Key::Enter)
                break;
            // Here the offset does add up: three presses of Right make 24. Any other key leaves it
            // alone, and follow() then finds nothing to do.
            if (key == Key::Left)
                delta.x -= kKeyStep;
            else if (key == Key::Right)
                delta.x += kKeyStep;
            else if (key == Key::Up)
                delta.y -= kKeyStep;
            else if (key == Key::Down)
                delta.y += kKeyStep;
            follow();
        } else if (!isKeyboard(m.id) && !isMouse(m.id)) {
            dispatchMessage(desk, m);
        }
    }
    // A dispatched message may have handed the capture to another window, which must keep it.
    if (desk.input.capture == id)
        releaseCapture(desk);
    --desk.nestedLoops;
}

std::optional<SysCommandKind> boxCommand(const Window& w, HitCode hit)
{
    switch (hit) {
    case HitCode::MinimizeButton: return SysCommandKind::Minimize;
    case HitCode::MaximizeButton:
        return w.showState == ShowState::Maximized ? SysCommandKind::Restore
                                                   : SysCommandKind::Maximize;
    case HitCode::CloseButton: return SysCommandKind::Close;
    default: return std::nullopt;
    }
}

namespace {

// The parts are measured from the window's corner, so they are shifted to the screen, where the
// pointer is. Worked out at each call, because the window may move while the loop dispatches.
Rect boxOnScreen(Desk& desk, WindowId id, HitCode hit)
{
    const Window* w = desk.windows.find(id);
    FrameParts parts = frameParts(desk, *w);
    Rect box = hit == HitCode::MinimizeButton   ? parts.minimize
               : hit == HitCode::MaximizeButton ? parts.maximize
                                                : parts.close;
    Rect at = desk.windows.screenRect(id);
    return box.offset(at.left, at.top);
}

} // namespace

void trackBox(Desk& desk, WindowId id, HitCode hit)
{
    ++desk.nestedLoops;
    setCapture(desk, id);
    bool inside = true;
    repaintFrame(desk, id, hit);
    while (desk.windows.exists(id)) {
        Message m;
        if (!getMessage(desk, m)) {
            postQuit(desk, int(m.first));
            inside = false;
            break;
        }
        if (m.id == MessageId::MouseMove) {
            bool now = boxOnScreen(desk, id, hit).contains(m.pointer);
            // Only crossing the box's edge repaints the frame, with the box named when the pointer
            // is back over it and Nowhere when it has left.
            if (now != inside)
                repaintFrame(desk, id, now ? hit : HitCode::Nowhere);
            inside = now;
        } else if (m.id == MessageId::LeftButtonUp) {
            // Tested again at the point of release, which may differ from the last move seen.
            inside = boxOnScreen(desk, id, hit).contains(m.pointer);
            break;
        } else if (m.id == MessageId::KeyDown && Key(m.first) == Key::Escape) {
            inside = false;
            break;
        } else if (!isKeyboard(m.id) && !isMouse(m.id)) {
            dispatchMessage(desk, m);
        }
    }
    if (desk.input.capture == id)
        releaseCapture(desk);
    --desk.nestedLoops;
    // Looked up anew, as the window may have been destroyed while the loop dispatched messages.
    const Window* w = desk.windows.find(id);
    if (w == nullptr)
        return;
    repaintFrame(desk, id);
    if (inside)
        if (auto kind = boxCommand(*w, hit))
            sendMessage(desk, id, MessageId::SysCommand, std::uintptr_t(*kind));
}

} // namespace desk
