#pragma once
// Where the desk's input goes and what it remembers between events: the focus, the active
// window, the capture, the keys and buttons held, the pointer, the last press.

#include "desk/input.h"
#include "desk/message.h"
#include "desk/window.h"

namespace desk {

struct PointerState {
    Point at; // the middle of the screen at the start
    PointerShape shape = 0;
    // As the compositor last published it, so that a pointer that moved alone makes a frame.
    Point publishedAt{-1, -1};
    PointerShape publishedShape = -1;
};

// The last button press, for telling double clicks.
struct ClickMemory {
    WindowId window = 0;
    MouseButton button = MouseButton::Left;
    Point at;
    Millis time = -1'000'000;
};

struct InputState {
    WindowId focus = 0;
    WindowId active = 0;
    WindowId capture = 0;
    Modifiers keyModifiers = 0;
    // The top-level window whose Alt key went down with no other key since: its coming up
    // selects the menu bar.
    WindowId altPressed = 0;
    MouseState mouseButtons = 0;
    PointerState pointer;
    ClickMemory lastClick;
};

} // namespace desk
