#pragma once
// Measures and draws menus: the titles of a bar in a window's frame, and a pop-up in the
// window of its own that the menu loop shows.

#include <vector>

#include "desk/menu/menu.h"
#include "desk/raster/painter.h"

namespace desk {

constexpr int kMenuItemHeight = 20;
constexpr int kMenuSeparatorHeight = 8;
constexpr int kPopupEdge = 3; // the raised border and a pixel of air inside it

// The font menus are written in.
const Font& menuFont();

// The titles of a bar laid out from the left of `bar`, in item order, in the coordinates of
// `bar`. Titles that do not fit are empty rectangles.
std::vector<Rect> menuBarLayout(const Menu& menu, const Rect& bar);
void paintMenuBar(Painter& painter, const Menu& menu, const Rect& bar);

// A pop-up's size and its items' rectangles in its own coordinates.
Size popupSize(const Menu& menu);
std::vector<Rect> popupLayout(const Menu& menu);
void paintPopup(Painter& painter, const Menu& menu);

} // namespace desk
