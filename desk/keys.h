#pragma once
// The desk's own key codes. The facades translate them to their platform's numbers.

#include <cstdint>

namespace desk {

enum class Key : std::uint16_t {
    None,
    Backspace,
    Tab,
    Enter,
    Escape,
    Space,
    PageUp,
    PageDown,
    End,
    Home,
    Left,
    Up,
    Right,
    Down,
    Insert,
    Delete,
    Shift,
    Control,
    Alt,
    Digit0,                // Digit0 + n for n = 0 to 9
    Letter0 = Digit0 + 10, // Letter0 + n for a to z
    F1 = Letter0 + 26,     // F1 + n - 1 for F1 to F12
    Last = F1 + 12,
};

constexpr Key digitKey(int n)
{
    return Key(int(Key::Digit0) + n);
}
constexpr Key letterKey(char lower)
{
    return Key(int(Key::Letter0) + (lower - 'a'));
}
constexpr Key functionKey(int n)
{
    return Key(int(Key::F1) + n - 1);
}
constexpr bool isLetter(Key k)
{
    return k >= Key::Letter0 && k < Key::F1;
}
constexpr bool isDigit(Key k)
{
    return k >= Key::Digit0 && k < Key::Letter0;
}

// Modifier keys held with a key or a mouse event.
using Modifiers = std::uint8_t;
constexpr Modifiers kShift = 1;
constexpr Modifiers kControl = 2;
constexpr Modifiers kAlt = 4;

// The character a key press types, as the keyboard layout of our machines gives it; 0 when
// it types none. Control with a letter gives the control code, as terminals and Windows do.
char32_t characterOf(Key key, Modifiers modifiers);

} // namespace desk
