/*
 * Walks the waiting events from the front, builds a message from each by its kind, and hands out
 * the first one the filter accepts. Key and wheel messages come from the desk's state alone; a
 * mouse message without a capture has to send HitTest first, so window code can run even when the
 * caller only looks. With `remove` set, taking the event also moves the remembered pointer,
 * buttons and modifiers, sets the cursor and may activate a window. Without it this code writes
 * none of that, and a later call builds the message again.
 */
#include "desk/input_router.h"

#include <cstdlib>

#include "desk/desk.h"
#include "desk/message_sending.h"
#include "desk/window_manager.h"

namespace desk {

namespace {

MessageId buttonMessage(MouseButton b, bool down, bool twice)
{
    int base = b == MouseButton::Left    ? int(MessageId::LeftButtonDown)
               : b == MouseButton::Right ? int(MessageId::RightButtonDown)
                                         : int(MessageId::MiddleButtonDown);
    // Counts on each button's ids standing in the order down, up, double click: a second quick
    // press of the right button is RightButtonDown + 2, its release RightButtonDown + 1.
    return MessageId(base + (down ? (twice ? 2 : 0) : 1));
}

MessageId ncButtonMessage(MouseButton b, bool down, bool twice)
{
    if (b == MouseButton::Left)
        return MessageId(int(MessageId::NcLeftButtonDown) + (down ? (twice ? 2 : 0) : 1));
    // On the frame a double press of the right button is told as a plain press, and the middle
    // button has no message: Null makes mouseMessage give the event up.
    if (b == MouseButton::Right)
        return down ? MessageId::NcRightButtonDown : MessageId::NcRightButtonUp;
    return MessageId::Null;
}

MouseState buttonBit(MouseButton b)
{
    return b == MouseButton::Left    ? kLeftButton
           : b == MouseButton::Right ? kRightButton
                                     : kMiddleButton;
}

// The keys and the wheel go to the window with the focus, or without one to the active window.
WindowId keyboardTarget(const Desk& desk)
{
    return desk.input.focus != 0 ? desk.input.focus : desk.input.active;
}

// The buttons held, and Shift and Ctrl as a mouse message tells them.
MouseState heldState(MouseState buttons, Modifiers modifiers)
{
    return buttons | ((modifiers & kShift) ? kShiftHeld : 0) |
           ((modifiers & kControl) ? kControlHeld : 0);
}

bool keyboardMessage(Desk& desk, const InputEvent& e, Message& m)
{
    WindowId target = keyboardTarget(desk);
    // Neither a focus nor an active window: the key has nowhere to go, and takeInput drops it when
    // it is removing.
    if (target == 0)
        return false;
    // Alt, F10 and keys with no focus at all are the system's, as on the platforms.
    bool system = (e.modifiers & kAlt) || e.key == Key::Alt || e.key == functionKey(10) ||
                  desk.input.focus == 0;
    m.window = target;
    m.second = e.modifiers;
    switch (e.kind) {
    case InputKind::KeyDown:
        m.id = system ? MessageId::SysKeyDown : MessageId::KeyDown;
        m.first = std::uintptr_t(e.key);
        break;
    case InputKind::KeyUp:
        m.id = system ? MessageId::SysKeyUp : MessageId::KeyUp;
        m.first = std::uintptr_t(e.key);
        break;
    default:
        // Characters look at Alt alone. With no focus a key press becomes SysKeyDown, while its
        // character still goes to the active window as Char.
        m.id = (e.modifiers & kAlt) ? MessageId::SysChar : MessageId::Char;
        m.first = e.character;
        break;
    }
    return true;
}

// The wheel turns for the window with the focus, as the keys do; the pointer stays where it
// is.
bool wheelMessage(Desk& desk, const InputEvent& e, Message& m)
{
    m.window = keyboardTarget(desk);
    if (m.window == 0)
        return false;
    m.id = MessageId::MouseWheel;
    m.first = std::uintptr_t(packWords(heldState(desk.input.mouseButtons, e.modifiers), e.notches));
    // The point stays in screen coordinates, unlike that of a client mouse message.
    m.second = packPoint(e.at);
    return true;
}

// The frame always tells double clicks; the client area only when its class asks for them.
bool isDoubleClick(const Desk& desk, WindowId target, const InputEvent& e, bool client)
{
    const Window* w = desk.windows.find(target);
    // The window can be gone by now, since answering HitTest ran its code.
    if (w == nullptr || (client && !(w->windowClass->flags & kDoubleClicks)))
        return false;
    const ClickMemory& last = desk.input.lastClick;
    // The limits themselves still count: after a press at time 1000 and x 10, one at 1500 and x 12
    // is a double click, one at 1501 or x 13 is not.
    return last.window == target && last.button == e.button &&
           e.time - last.time <= kDoubleClickTime &&
           std::abs(e.at.x - last.at.x) <= kDoubleClickDistance &&
           std::abs(e.at.y - last.at.y) <= kDoubleClickDistance;
}

// The mouse message for an event; false when it reaches no window.
bool mouseMessage(Desk& desk, const InputEvent& e, Message& m, bool remove)
{
    // With a capture the loop below is skipped and the hit stays Client, so the capturing window
    // gets client messages wherever the pointer is, even with negative coordinates.
    WindowId target = desk.input.capture;
    HitCode hit = HitCode::Client;
    // A window that answers Transparent (a label, a group box) lets the pointer reach what lies
    // beneath it: the control a group box frames.
    std::vector<WindowId> passed;
    while (target == 0) {
        target = desk.windows.windowAt(e.at, passed);
        if (target == 0 || !desk.windows.isEnabled(target)) {
            // The pointer goes on over the desktop and disabled windows: the arrow there.
            if (remove) {
                desk.input.pointer.at = e.at;
                desk.input.pointer.shape = 0;
            }
            return false;
        }
        hit = HitCode(sendMessage(desk, target, MessageId::HitTest, 0, packPoint(e.at)));
        if (hit == HitCode::Transparent) {
            // Remembered so that the next search looks past this window; otherwise it would be
            // found again and the loop would not end.
            passed.push_back(target);
            target = 0;
        } else if (hit == HitCode::Nowhere || hit == HitCode::Error) {
            return false;
        }
    }
    bool down = e.kind == InputKind::ButtonDown;
    bool client = hit == HitCode::Client;
    bool twice = down && isDoubleClick(desk, target, e, client);
    MessageId id = e.kind == InputKind::MouseMove
                       ? (client ? MessageId::MouseMove : MessageId::NcMouseMove)
                   : client ? buttonMessage(e.button, down, twice)
                            : ncButtonMessage(e.button, down, twice);
    if (id == MessageId::Null)
        return false;

    // The message tells the buttons as they are after this event: pressing the right button while
    // the left is held gives both bits, releasing it gives the left alone. Worked out in a copy,
    // so that merely looking changes nothing.
    MouseState buttons = desk.input.mouseButtons;
    if (e.kind == InputKind::ButtonDown)
        buttons |= buttonBit(e.button);
    else if (e.kind == InputKind::ButtonUp)
        buttons &= MouseState(~buttonBit(e.button));
    MouseState state = heldState(buttons, e.modifiers);

    if (remove) {
        desk.input.pointer.at = e.at;
        desk.input.mouseButtons = buttons;
        // During a capture no window is asked, so the pointer keeps its shape.
        if (desk.input.capture == 0)
            sendMessage(desk, target, MessageId::SetCursor, target, packWords(int(hit), int(id)));
        if (down) {
            // A double click clears the memory, so a third quick press starts afresh: presses at
            // 0, 200 and 400 ms give down, double click, down.
            desk.input.lastClick =
                twice ? ClickMemory{} : ClickMemory{target, e.button, e.at, e.time};
            WindowId top = desk.windows.topLevelOf(target);
            // Only a press in a top-level window that is not yet active asks about activation. The
            // target is checked again because SetCursor may have ended it.
            if (top != desk.input.active && desk.windows.exists(target)) {
                auto answer = MouseActivation(sendMessage(desk, target, MessageId::MouseActivate,
                                                          top, packWords(int(hit), int(id))));
                if (answer != MouseActivation::NoActivate)
                    activateWindow(desk, top, ActivateState::ClickActive);
                // The window has been activated, but the press itself is not passed on to the
                // program.
                if (answer == MouseActivation::ActivateAndEat)
                    return false;
            }
            // The messages sent above run window code that may have destroyed the target.
            if (!desk.windows.exists(target))
                return false;
        }
    }

    m.window = target;
    m.id = id;
    if (client) {
        // With the client area's corner at (100, 50) on the screen, a press at (110, 80) is told
        // as (10, 30). Frame messages below carry the hit code and the screen point instead.
        Point origin = desk.windows.clientOrigin(target);
        m.first = state;
        m.second = packPoint({e.at.x - origin.x, e.at.y - origin.y});
    } else {
        m.first = std::uintptr_t(int(hit));
        m.second = packPoint(e.at);
    }
    return true;
}

} // namespace

bool takeInput(Desk& desk, Message& out, const MessageFilter& filter, bool remove)
{
    auto& input = desk.queue.input;
    for (std::size_t i = 0; i < input.size();) {
        InputEvent e = input[i];
        Message m{};
        m.time = std::uint32_t(e.time);
        // A key message carries the pointer's remembered place; mouse and wheel messages get the
        // event's own point further down.
        m.pointer = desk.input.pointer.at;
        bool keyboard =
            e.kind == InputKind::KeyDown || e.kind == InputKind::KeyUp || e.kind == InputKind::Char;
        bool made = keyboard                     ? keyboardMessage(desk, e, m)
                    : e.kind == InputKind::Wheel ? wheelMessage(desk, e, m)
                                                 : mouseMessage(desk, e, m, remove);
        // Kept even when the key reached no window, so the held modifiers stay in step with the
        // events taken.
        if (keyboard && remove)
            desk.input.keyModifiers = e.modifiers;
        if (!made) {
            if (remove) {
                input.erase(input.begin() + std::ptrdiff_t(i));
                // The erase moved the next event to index i, so i must not advance.
                continue;
            }
            ++i;
            continue;
        }
        if (!keyboard)
            m.pointer = e.at;
        // A refused event stays in the queue for a call with another filter, and later events may
        // overtake it.
        if (!filter.accepts(m)) {
            ++i;
            continue;
        }
        if (remove)
            input.erase(input.begin() + std::ptrdiff_t(i));
        out = m;
        return true;
    }
    return false;
}

} // namespace desk
