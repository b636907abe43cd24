#pragma once
// The menu loop. While a menu is open the loop alone reads the thread's messages: it shows
// each to the message filters first (FilterContext::Menu, through filterMessage), acts on the
// keys and the mouse itself, and dispatches everything else, so that paints and timers go
// on. The window whose menu it is hears InitMenu when the loop starts, InitMenuPopup before
// each pop-up shows, MenuSelect for every item or pop-up that becomes selected, and a last
// MenuSelect with kMenuClosed when it ends. A chosen item reaches the window after the loop,
// posted: Command for an item of the bar, SysCommand for one of the window menu.

#include "desk/menu/menu.h"
#include "desk/window.h"

namespace desk {

struct Desk;

// A press on the menu bar at `screen`: the title there opens, the button still held.
void trackMenuBarPress(Desk& desk, WindowId window, Point screen);
// The keyboard's way in: the title whose mnemonic is `mnemonic` opens with its first item
// selected; with 0 (Alt, F10) the first title is selected and nothing opens, or, for a
// minimised window, its window menu opens. Nothing happens when no title has that mnemonic.
void trackMenuBarKey(Desk& desk, WindowId window, char32_t mnemonic);
// The window menu, under the icon; from the keyboard with its first item selected.
void trackWindowMenu(Desk& desk, WindowId window, bool byMouse);
// The window menu at a point of the screen, as a right click on the title bar opens it, with
// nothing selected.
void trackWindowMenuAt(Desk& desk, WindowId window, Point screen);

// Where an item lies on the screen: a title of the window's bar, or an item of a pop-up that
// is open now; empty when it is neither.
Rect menuItemRect(Desk& desk, WindowId window, MenuId menu, int position);

// The window menu as the window stands now, its items the dialect's, each enabled only where
// it applies. Its item ids are SysCommandKind values plus 1.
MenuId makeWindowMenu(Desk& desk, WindowId window);
constexpr int windowMenuId(SysCommandKind kind)
{
    return int(kind) + 1;
}

} // namespace desk
