#pragma once
// How the help viewer draws: the classic grey look, through the desk's painter.

#include <functional>

#include "desk/desk.h"
#include "desk/raster/painter.h"

namespace desk::help {

constexpr Pixel kFace = rgb(192, 192, 192);
constexpr Pixel kShadow = rgb(128, 128, 128);
constexpr Pixel kHighlight = rgb(255, 255, 255);
constexpr Pixel kDarkEdge = rgb(0, 0, 0);
constexpr Pixel kPaper = rgb(255, 255, 255);
constexpr Pixel kInk = rgb(0, 0, 0);
constexpr Pixel kTitleInk = rgb(0, 0, 128);
constexpr Pixel kLinkInk = rgb(0, 128, 0);
constexpr Pixel kSelection = rgb(0, 0, 128);
constexpr Pixel kSelectedInk = rgb(255, 255, 255);

// Paints a window's update region: `draw` gets a painter in client coordinates, clipped to
// the region, and the client size.
void paintWindow(Desk& desk, WindowId id, const std::function<void(Painter&, Size)>& draw);

// A raised button face with its edges, or a pressed one.
void drawButtonFace(Painter& painter, const Rect& r, bool pressed);

} // namespace desk::help
