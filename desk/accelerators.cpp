/*
 * Decides whether a key message fits an accelerator entry and whether accelerators act at all; the
 * match itself ignores nestedLoops, so the two answers are independent.
 */
#include "desk/accelerators.h"

#include "desk/desk.h"

namespace desk {

bool acceleratorMatches(const Accelerator& a, const Message& m, Modifiers held)
{
    if (a.virtualKey) {
        if (m.id != MessageId::KeyDown && m.id != MessageId::SysKeyDown)
            return false;
        // Masking both sides ignores other modifier bits, but an extra Shift, Control or Alt still
        // prevents a match.
        constexpr Modifiers kAll = kShift | kControl | kAlt;
        return Key(m.first) == a.key && (held & kAll) == (a.modifiers & kAll);
    }
    if (m.id != MessageId::Char && m.id != MessageId::SysChar)
        return false;
    constexpr Modifiers kCounted = kControl | kAlt;
    return char32_t(m.first) == a.character && (held & kCounted) == (a.modifiers & kCounted);
}

bool acceleratorsAct(const Desk& desk)
{
    return desk.nestedLoops == 0;
}

} // namespace desk
