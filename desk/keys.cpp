/*
 * Works out the character a key press types, or 0 for none; Control is looked at before Shift, and
 * Alt changes nothing here.
 */
#include "desk/keys.h"

namespace desk {

char32_t characterOf(Key key, Modifiers modifiers)
{
    bool shift = modifiers & kShift;
    if (isLetter(key)) {
        char32_t lower = U'a' + char32_t(int(key) - int(Key::Letter0));
        // Control+A gives 1 and Control+Z gives 26, with or without Shift.
        if (modifiers & kControl)
            return lower - U'a' + 1;
        return shift ? lower - U'a' + U'A' : lower;
    }
    if (isDigit(key)) {
        // Indexed by the digit: Shift+2 gives '@'.
        static constexpr char32_t kShifted[] = U")!@#$%^&*(";
        int n = int(key) - int(Key::Digit0);
        if (modifiers & kControl)
            return 0;
        return shift ? kShifted[n] : U'0' + char32_t(n);
    }
    switch (key) {
    case Key::Space: return U' ';
    case Key::Enter: return U'\r';
    case Key::Escape: return 0x1B;
    case Key::Tab: return U'\t';
    case Key::Backspace: return 0x08;
    default: return 0;
    }
}

} // namespace desk
