#pragma once
// Input as the host gives it: keys, characters, the mouse. It waits in the desk's input
// queue and finds its window only when the program takes it.

#include "desk/clock.h"
#include "desk/keys.h"
#include "desk/raster/geometry.h"

namespace desk {

enum class InputKind : std::uint8_t {
    KeyDown,
    KeyUp,
    Char,
    MouseMove,
    ButtonDown,
    ButtonUp,
    Wheel,
};
enum class MouseButton : std::uint8_t { Left, Right, Middle };

struct InputEvent {
    InputKind kind = InputKind::MouseMove;
    Key key = Key::None;
    Modifiers modifiers = 0;
    char32_t character = 0; // Char only
    MouseButton button = MouseButton::Left;
    Point at;        // screen, mouse events only
    Millis time = 0; // when it happened, by the host's stamp; 0: when it reaches the desk
    int notches = 0; // Wheel only: turned away from the user positive
};

inline InputEvent keyEvent(InputKind kind, Key key, Modifiers modifiers)
{
    InputEvent e;
    e.kind = kind;
    e.key = key;
    e.modifiers = modifiers;
    return e;
}

inline InputEvent charEvent(char32_t c)
{
    InputEvent e;
    e.kind = InputKind::Char;
    e.character = c;
    return e;
}

inline InputEvent mouseEvent(InputKind kind, Point at, MouseButton button = MouseButton::Left,
                             Modifiers modifiers = 0)
{
    InputEvent e;
    e.kind = kind;
    e.at = at;
    e.button = button;
    e.modifiers = modifiers;
    return e;
}

inline InputEvent wheelEvent(Point at, int notches, Modifiers modifiers = 0)
{
    InputEvent e = mouseEvent(InputKind::Wheel, at, MouseButton::Left, modifiers);
    e.notches = notches;
    return e;
}

} // namespace desk
