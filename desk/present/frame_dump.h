#pragma once
// The dump's fields for frames: whether a top-level window is the active one, its menu bar
// with every item, and the text of a message box.

#include <string>

#include "desk/desk.h"

namespace desk::present {

// `"name": value` pairs joined by commas, or nothing.
std::string frameFields(Desk& desk, WindowId window);

// The pointer's shape as the dump gives it: a name for the desk's own, else the resource.
std::string pointerShapeJson(PointerShape shape);

} // namespace desk::present
