#pragma once
// The dump's members for top-level windows: whether it is the active one, its menu bar with
// every item, and the text of a message box; and the pieces the facades use for their own.

#include "desk/inspect/json.h"
#include "desk/menu/menu.h"
#include "desk/window.h"

namespace desk {
struct Desk;
}

namespace desk::inspect {

void addTopLevelFields(Desk& desk, WindowId window, Json& entry);

// A menu with every item, sub-menus inside their items.
Json menuJson(const Desk& desk, MenuId menu);

// The pointer's shape as the dump gives it: a name for the desk's own, else the resource.
Json pointerShapeJson(PointerShape shape);

} // namespace desk::inspect
