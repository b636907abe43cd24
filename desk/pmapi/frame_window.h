#pragma once
// PM's standard window: a frame (class "#1") holding its client (FID_CLIENT) and its menu
// (FID_MENU, class "#4") as windows of their own. The frame fills its client area with the
// client and gives it the focus when it is activated, and hands the client what it hears
// for it: commands, help, menus opening, Close.

#include "desk/menu/menu.h"
#include "desk/pmapi/os2.h"
#include "desk/window.h"

namespace desk {
struct Desk;
}

namespace desk::pmapi {

inline constexpr char kFrameClass[] = "#1";
inline constexpr char kMenuClass[] = "#4";

// The classes of the system's own windows, registered once a run.
void registerSystemClasses(Desk& desk);

std::intptr_t frameProcedure(WindowId frame, const Message& message);
std::intptr_t menuProcedure(WindowId menu, const Message& message);

// The dump's note on menu windows, registered once a process.
void describeMenuWindows();

// An item of a menu tree by its id, sub-menus' own items included (PM gives sub-menus ids);
// the sub-menus are searched only when `deep`.
MenuItem* findMenuItem(MenuTable& menus, MenuId menu, int id, bool deep);

} // namespace desk::pmapi
