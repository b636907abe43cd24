#pragma once
// The Windows look's colours and the 3-D edges that its frames, menus, buttons and boxes are
// drawn with: the classic grey of the Windows theme, which the widgets draw with too.

#include <string_view>

#include "desk/raster/marks.h"

namespace desk::look {

constexpr Pixel kFace = rgb(192, 192, 192);
constexpr Pixel kShadow = rgb(128, 128, 128);
constexpr Pixel kHighlight = rgb(255, 255, 255);
constexpr Pixel kDarkShadow = rgb(0, 0, 0);
constexpr Pixel kText = rgb(0, 0, 0);
constexpr Pixel kActiveCaption = rgb(0, 0, 128);
constexpr Pixel kInactiveCaption = rgb(128, 128, 128);
constexpr Pixel kCaptionText = rgb(255, 255, 255);
constexpr Pixel kInactiveCaptionText = rgb(192, 192, 192);
constexpr Pixel kSelection = rgb(0, 0, 128);
constexpr Pixel kSelectionText = rgb(255, 255, 255);

// A two-pixel edge inside `r`: raised (light top left) or sunken (dark top left).
void raisedEdge(Painter& painter, const Rect& r);
void sunkenEdge(Painter& painter, const Rect& r);
// A push button's face: grey, raised, or pushed in when `pressed`.
void buttonFace(Painter& painter, const Rect& r, bool pressed);

// Text as disabled things show it: etched, grey over a white shadow.
void grayedLabel(Painter& painter, Point at, std::u32string_view text, int underline,
                 const Font& font);

} // namespace desk::look
