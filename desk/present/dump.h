#pragma once
// The window tree and the desk's state as JSON: screen, active window, focus, pointer, and
// every window from the top of the z-order with its rectangles in screen coordinates.

#include <functional>
#include <string>

#include "desk/window.h"

namespace desk {
struct Desk;
}

namespace desk::present {

std::string dumpJson(Desk& desk);

// Adds fields to a window's entry: the describer returns `"name": value` pairs joined by
// commas, or nothing. Facades register theirs for what their windows show (menus, lists).
using WindowDescriber = std::function<std::string(Desk&, WindowId)>;
void addWindowDescriber(WindowDescriber describer);

// A string as a JSON string literal.
std::string jsonString(std::string_view utf8);

} // namespace desk::present
