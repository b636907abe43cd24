#pragma once
// The Windows look's colours and the 3-D edges that its frames, menus, buttons and boxes are
// drawn with: the classic grey of the Windows theme. The Win32 dialect hands the palette to the
// engine, and the widgets draw in it.

#include <string_view>

#include "desk/palette.h"
#include "desk/raster/marks.h"

namespace desk::look {

inline constexpr Palette kPalette{
    .face = rgb(192, 192, 192),
    .highlight = rgb(255, 255, 255),
    .shadow = rgb(128, 128, 128),
    .darkShadow = rgb(0, 0, 0),
    .text = rgb(0, 0, 0),
    .window = rgb(255, 255, 255),
    .greyText = rgb(128, 128, 128),
    .selection = rgb(0, 0, 128),
    .selectionText = rgb(255, 255, 255),
    .activeTitle = rgb(0, 0, 128),
    .activeTitleText = rgb(255, 255, 255),
    .inactiveTitle = rgb(128, 128, 128),
    .inactiveTitleText = rgb(192, 192, 192),
};

// A two-pixel edge inside `r`: raised (light top left) or sunken (dark top left).
void raisedEdge(Painter& painter, const Rect& r, const Palette& palette);
void sunkenEdge(Painter& painter, const Rect& r, const Palette& palette);
// A push button's face: grey, raised, or pushed in when `pressed`.
void buttonFace(Painter& painter, const Rect& r, const Palette& palette, bool pressed);

// Text as disabled things show it: etched, grey over a white shadow.
void grayedLabel(Painter& painter, Point at, std::u32string_view text, int underline,
                 const Font& font, const Palette& palette);

} // namespace desk::look
