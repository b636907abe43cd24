#pragma once
// The frame of a window, as the run's theme (desk/frame_theme.h) lays it out: how much of the
// window it takes, where a point falls on it, and its drawing again after its text,
// activation, size or menu bar changed.

#include "desk/frame_theme.h"
#include "desk/window.h"

namespace desk {

struct Desk;

Insets frameInsets(const Desk& desk, const Window& window);
// The client rectangle in window coordinates.
Rect clientArea(const Desk& desk, const Window& window);
FrameParts frameParts(const Desk& desk, const Window& window);
// Where a point in window coordinates lies on the window.
HitCode frameHitTest(const Desk& desk, const Window& window, Point at);

// Draws a shown window's frame again; `pressed`: a box of the title bar shown held down.
void repaintFrame(Desk& desk, WindowId id, HitCode pressed = HitCode::Nowhere);
// A change to a menu shows at once on the bars that hold it, itself or as a pop-up.
void redrawMenuBars(Desk& desk, MenuId menu);

} // namespace desk
