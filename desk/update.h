#pragma once
// Update regions and painting: what of a window must be drawn again, the paint that draws
// it, and scrolling, which moves pixels instead of drawing them.

#include <optional>

#include "desk/device_context.h"
#include "desk/window.h"

namespace desk {

struct Desk;

// Adds to the update region (client coordinates; none: the whole client area). Children
// that lie under it are included unless the window clips its children.
void invalidate(Desk& desk, WindowId id, const Rect* clientRect, bool erase);
void invalidateRegion(Desk& desk, WindowId id, const Region& clientRegion, bool erase);
// The whole window and everything inside it, as when it is first shown.
void invalidateTree(Desk& desk, WindowId id);
// Takes the whole update region without a paint: nothing of the window waits to be drawn.
void validate(Desk& desk, WindowId id);

// The first window, top first and parents before children, that waits for a paint.
WindowId windowNeedingPaint(Desk& desk);

struct PaintStart {
    ContextId context = 0;
    Rect bounds;        // of the update region, client coordinates
    bool erase = false; // the background still needs erasing
};
// Takes the update region: the context draws only there. Logged in the desk's paint log.
PaintStart beginPaint(Desk& desk, WindowId id);
void endPaint(Desk& desk, ContextId context);
// Paints the window now if it has anything to paint.
bool updateWindow(Desk& desk, WindowId id);

struct ScrollRequest {
    int dx = 0;
    int dy = 0;
    std::optional<Rect> scroll; // client coordinates; none: the whole client area
    std::optional<Rect> clip;   // none: no clip beyond the scroll rectangle
    bool invalidate = false;
    bool erase = false;
};
// Moves the pixels and the part of the update region that lie inside the scroll rectangle;
// the part it uncovers is returned (client coordinates) and, when asked, invalidated.
Region scrollWindow(Desk& desk, WindowId id, const ScrollRequest& request);

} // namespace desk
