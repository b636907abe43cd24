#pragma once
// The main window's commands (menu 1, accelerator table 1, clicks on the chart), the moves
// and the animation, and the menu's check marks.

#include "pm/pm_window.h"

namespace pm {

MRESULT onCommand(HWND window, ULONG message, MPARAM mp1, MPARAM mp2);
MRESULT onTimer(HWND window, ULONG message, MPARAM mp1, MPARAM mp2);
MRESULT onInitMenu(HWND window, ULONG message, MPARAM mp1, MPARAM mp2);

} // namespace pm
