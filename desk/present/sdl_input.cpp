/*
 * Turns SDL's keyboard and mouse codes into the desk's, and lets another thread rouse the main
 * thread's event wait. A key event passes through keyOf and modifiersOf into takeKeyboard, which
 * appends the desk's events to the caller's list. Key presses and text events must come in SDL's
 * order, since the caller's typedByKey links a press to the text that follows it.
 */
#include "desk/present/sdl_input.h"

#include <utility>

#include "desk/keys.h"
#include "desk/raster/painter.h"

namespace desk::present {

namespace {

template <std::size_t N>
Key lookUp(const std::pair<SDL_Keycode, Key> (&table)[N], SDL_Keycode k)
{
    for (auto [sdl, key] : table)
        if (sdl == k)
            return key;
    return Key::None;
}

} // namespace

Key keyOf(SDL_Keycode k, Uint16 mod)
{
    // Without Num Lock the keypad moves; with it, its digits come as text.
    if (!(mod & KMOD_NUM)) {
        static constexpr std::pair<SDL_Keycode, Key> kKeypad[] = {
            {SDLK_KP_8, Key::Up},          {SDLK_KP_2, Key::Down},     {SDLK_KP_4, Key::Left},
            {SDLK_KP_6, Key::Right},       {SDLK_KP_7, Key::Home},     {SDLK_KP_1, Key::End},
            {SDLK_KP_9, Key::PageUp},      {SDLK_KP_3, Key::PageDown}, {SDLK_KP_0, Key::Insert},
            {SDLK_KP_PERIOD, Key::Delete},
        };
        // Other keys fall through to the tables below, so keypad Enter works whatever Num Lock
        // says.
        if (Key key = lookUp(kKeypad, k); key != Key::None)
            return key;
    }
    if (k >= SDLK_a && k <= SDLK_z)
        return letterKey(char('a' + (k - SDLK_a)));
    if (k >= SDLK_0 && k <= SDLK_9)
        return digitKey(int(k - SDLK_0));
    // SDL numbers F1 to F12 without a gap: F5 is 4 past F1, plus 1 gives 5.
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return functionKey(int(k - SDLK_F1) + 1);
    static constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_TAB, Key::Tab},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_SPACE, Key::Space},
        {SDLK_PAGEUP, Key::PageUp},
        {SDLK_PAGEDOWN, Key::PageDown},
        {SDLK_END, Key::End},
        {SDLK_HOME, Key::Home},
        {SDLK_LEFT, Key::Left},
        {SDLK_UP, Key::Up},
        {SDLK_RIGHT, Key::Right},
        {SDLK_DOWN, Key::Down},
        {SDLK_INSERT, Key::Insert},
        {SDLK_DELETE, Key::Delete},
        {SDLK_LSHIFT, Key::Shift},
        {SDLK_RSHIFT, Key::Shift},
        {SDLK_LCTRL, Key::Control},
        {SDLK_RCTRL, Key::Control},
        {SDLK_LALT, Key::Alt},
        {SDLK_RALT, Key::Alt},
    };
    return lookUp(kKeys, k);
}

Modifiers modifiersOf(Uint16 mod)
{
    return Modifiers(((mod & KMOD_SHIFT) ? kShift : 0) | ((mod & KMOD_CTRL) ? kControl : 0) |
                     ((mod & KMOD_ALT) ? kAlt : 0));
}

std::optional<MouseButton> buttonOf(Uint8 b)
{
    switch (b) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
    }
}

void takeKeyboard(const SDL_Event& e, std::vector<InputEvent>& input, char32_t& typedByKey)
{
    if (e.type == SDL_TEXTINPUT) {
        for (char32_t c : decodeUtf8(e.text.text)) {
            // Only one match is dropped: after a press that types "a", the text "aa" still yields
            // one character event.
            if (c == typedByKey)
                typedByKey = 0;
            else
                input.push_back(charEvent(c));
        }
        return;
    }
    Key k = keyOf(e.key.keysym.sym, e.key.keysym.mod);
    Modifiers m = modifiersOf(e.key.keysym.mod);
    // Set on presses alone, even to replace a character whose text never came; a release leaves it
    // as it is.
    if (e.type == SDL_KEYDOWN)
        typedByKey = characterOf(k, m);
    if (k != Key::None)
        input.push_back(
            keyEvent(e.type == SDL_KEYDOWN ? InputKind::KeyDown : InputKind::KeyUp, k, m));
}

void Waker::wake()
{
    // The exchange lets one caller through while a wake is pending, so a burst of frames costs one
    // event in SDL's queue.
    if (pending_.exchange(true))
        return;
    SDL_Event e{};
    e.type = eventType_;
    // If SDL did not queue the event, the flag must drop again, or every later wake would return
    // early and the main thread sleep on.
    if (SDL_PushEvent(&e) != 1)
        pending_ = false;
}

} // namespace desk::present
