#pragma once
// What SDL 2 does not do for a window on X: the class, the icons at several sizes and the modal
// state a window manager reads (set before the window is first shown), and the pointer's place
// as the server has it now. Nothing happens on a host that is not X.

#include <SDL.h>

#include <string>

#include "desk/raster/bitmap.h"

namespace desk::present {

// WM_CLASS: the program's name on the desktop, as its desktop entry names it.
void setWindowClass(SDL_Window* window, const std::string& name);
// _NET_WM_ICON: the icon art at its own size and at half, twice and four times it.
void setWindowIcons(SDL_Window* window, const Image& art);
// _NET_WM_WINDOW_TYPE_DIALOG: an owned window, which window managers keep out of the taskbar
// but within the windows the user switches between.
void setDialogType(SDL_Window* window);
// _NET_WM_STATE_MODAL, beside what SDL put there.
void setModal(SDL_Window* window);
// The X window that has the keyboard now, as the server has it (0: none, or not X). SDL tells
// of a new focus only a while after the server moved it, and a key may come first.
unsigned long keyboardFocus(SDL_Window* any);
unsigned long xWindowOf(SDL_Window* window);
// Where the window's top left is now on the screen, as the server has it: a window manager
// tells the window of its moves only a while after it made them.
bool windowOrigin(SDL_Window* window, int& x, int& y);
// Where the host's pointer is now on its screen, asked of the server; false where the host
// is not X.
bool pointerOnScreen(SDL_Window* window, int& x, int& y);

} // namespace desk::present
