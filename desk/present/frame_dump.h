#pragma once
// The dump's fields for frames: whether a top-level window is the active one, its menu bar
// with every item, and the text of a message box.

#include <string>

#include "desk/menu/menu.h"
#include "desk/window.h"

namespace desk {
struct Desk;
}

namespace desk::present {

// `"name": value` pairs joined by commas, or nothing.
std::string frameFields(Desk& desk, WindowId window);

// A menu with every item, sub-menus inside their items, as a JSON array.
std::string menuJson(const Desk& desk, MenuId menu);

// The pointer's shape as the dump gives it: a name for the desk's own, else the resource.
std::string pointerShapeJson(PointerShape shape);

} // namespace desk::present
