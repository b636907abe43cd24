#pragma once
// What lies under the mouse: the pointer of each region of the chart, the band's name in the
// status text at the client's lower left, the command a click sends, and the help message.

#include "pm/pm_window.h"

namespace pm {

MRESULT onMouseMove(HWND window, MPARAM mp1);
MRESULT onButton1Down(HWND window, ULONG message, MPARAM mp1, MPARAM mp2);
MRESULT onSetFocus(HWND window, ULONG message, MPARAM mp1, MPARAM mp2);
MRESULT onHelp(HWND window);

} // namespace pm
