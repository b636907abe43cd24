#pragma once
// What the default procedure does with the frame: presses and double clicks on the title
// bar, the borders, the boxes, the icon and the menu bar, and the keys that open the menus
// (Alt, F10, Alt with a letter, Alt+Space). Moving and sizing run a loop of their own, like
// the menu loop, until the button comes up.

#include "desk/keys.h"
#include "desk/window.h"

namespace desk {

struct Desk;

void framePress(Desk& desk, WindowId window, HitCode hit, Point screen);
// The title bar maximises or restores, the icon closes; elsewhere it counts as a press.
void frameDoubleClick(Desk& desk, WindowId window, HitCode hit, Point screen);
// Where the dialect has it, the title bar and the icon open the window menu where clicked.
void frameRightClick(Desk& desk, WindowId window, HitCode hit, Point screen);

// Move and Size from the window menu: the arrow keys move the window (or its bottom right
// corner) by 8 pixels, Enter keeps the result and Escape puts it back.
void moveOrSizeByKeys(Desk& desk, WindowId window, bool size);

// System keys that reach the default procedure, for the menus of the window's top level.
void menuKeyDown(Desk& desk, WindowId window, Key key, Modifiers modifiers);
void menuKeyUp(Desk& desk, WindowId window, Key key);
void menuCharacter(Desk& desk, WindowId window, char32_t c); // Alt with a letter or Space

} // namespace desk
