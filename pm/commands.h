#pragma once
// The main window's commands (menu 1, accelerator table 1, clicks on the chart), the moves
// and the animation, and the menu's check marks.

#include "pm/chart_state.h"

namespace pm {

// Each is true when the window has done all of it, false when the default procedure is to see
// the message too (a move, a command the window does not know, another timer or menu).
bool onCommand(HWND window, int command);
bool onTimer(HWND window, int timer);
// Check marks of the menu being opened.
bool onInitMenu(HWND window, int menu);

} // namespace pm
