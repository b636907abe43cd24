#pragma once
// The window tree and the desk's state as JSON: screen, active window, focus, pointer, every
// window from the top of the z-order with its rectangles in screen coordinates, and the sounds
// the program asked for. Tests, deskdrive and anyone who wants to see what a program shows
// read it; the facades add what their own windows show.

#include <functional>
#include <string>

#include "desk/inspect/json.h"
#include "desk/message.h"

namespace desk {
struct Desk;
}

namespace desk::inspect {

Json dumpTree(Desk& desk);
// The tree as text: one line a window, ", " between members and ": " after a name.
std::string dumpText(const Json& tree);
std::string dumpJson(Desk& desk); // dumpText(dumpTree(desk))

// Adds members to a window's entry. Facades register theirs for what their windows show
// (bars, menu windows).
using WindowDescriber = std::function<void(Desk&, WindowId, Json& entry)>;
void addWindowDescriber(WindowDescriber describer);

} // namespace desk::inspect
