#pragma once
// Between the desk's messages and PM's. PM packs its words its own way, turns y over, tells a
// window of the focus it gains and loses in one message, and has one WM_CHAR for a key's
// press, its character and its release; the desk's own messages (hit tests, the pointer's
// shape, the non-client area, the menu loop's) have no PM word and stay the desk's.

#include <string>

#include "desk/keys.h"
#include "desk/pmapi/os2.h"
#include "desk/window.h"

namespace desk {
struct Desk;
}

namespace desk::pmapi {

struct PmMessage {
    ULONG msg = WM_NULL;
    MPARAM mp1 = nullptr;
    MPARAM mp2 = nullptr;
    bool known = false; // false: a message of the desk's own
};

// What the records a message points to need while a procedure runs.
struct Scratch {
    std::string text;
    std::string className;
    CREATESTRUCT create{};
};

// A desk message as a PM window procedure receives it.
PmMessage toPm(Desk& desk, const Message& message, Scratch& scratch);
// A PM message as the desk carries it to a window of its own or to its default procedure.
Message fromPm(Desk& desk, HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);

// The number a desk message goes by in a filter's range: WM_CHAR for every key message.
ULONG pmNumber(MessageId id);

USHORT pmVirtualKey(Key key);
Key deskKey(USHORT virtualKey);
// The character a key press gives in a WM_CHAR: with Control held, the key's own character
// (Control travels in the flags, not in the character).
char32_t keyCharacter(Key key, Modifiers modifiers);

// The desk's flags for a window of these PM styles.
WindowFlags deskFlags(ULONG style, bool child);

} // namespace desk::pmapi
