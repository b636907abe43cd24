#pragma once
// What lies under the mouse: the pointer of each region of the chart, the band's name in the
// status text at the client's lower left, the command a click sends, and the help message.

#include "pm/chart_state.h"

namespace pm {

// The position as PM packs it, unsigned: a point left of or below the client lies far right
// or high up.
MRESULT onMouseMove(HWND window, USHORT x, USHORT y);
// The command of the region clicked; the click then goes on to the default procedure.
void onButton1Down(HWND window, int x, int y);
// Focus lost wipes the band's name; the message then goes on to the default procedure.
void onSetFocus(HWND window, bool gained);
MRESULT onHelp(HWND window);

} // namespace pm
