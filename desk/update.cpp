/*
 * Gathers what each window must draw again, hands it over to a paint, and scrolls by moving
 * pixels. Invalidation adds to a window's update region and passes down to its children;
 * beginPaint takes the region away and opens a context limited to it. scrollWindow works on the
 * store of the top-level window and shifts the waiting update region along with the pixels.
 * Regions are kept in the client coordinates of their own window.
 */
#include "desk/update.h"

#include "desk/compositor.h"
#include "desk/desk.h"
#include "desk/drawing.h"
#include "desk/frame.h"
#include "desk/message_sending.h"
#include "desk/raster/painter.h"

namespace desk {

namespace {

Rect clientBounds(const Desk& desk, const Window& w)
{
    Rect c = clientArea(desk, w);
    return {0, 0, c.width(), c.height()};
}

} // namespace

void invalidateRegion(Desk& desk, WindowId id, const Region& clientRegion, bool erase)
{
    Window* w = desk.windows.find(id);
    if (w == nullptr || !desk.windows.isShown(id))
        return;
    Region region = clientRegion;
    region.intersect(clientBounds(desk, *w));
    if (region.empty())
        return;
    w->update.unite(region);
    // A request to erase sticks until a paint or validate() takes it, even if later calls ask for
    // none.
    w->eraseNeeded = w->eraseNeeded || erase;
    if (w->flags & kClipChildren)
        return;
    // Children under the region are drawn over by the parent's paint, so they paint again.
    for (WindowId childId : w->children) {
        const Window* child = desk.windows.find(childId);
        if (!(child->flags & kVisible) || !region.intersects(child->rect))
            continue;
        Region part = region;
        part.intersect(child->rect);
        Rect cc = clientArea(desk, *child);
        // From the parent's client coordinates to the child's: with the child at (50, 30) and its
        // client area 2 pixels in, the parent's point (60, 40) becomes (8, 8).
        part.offset(-(child->rect.left + cc.left), -(child->rect.top + cc.top));
        invalidateRegion(desk, childId, part, erase);
    }
}

void invalidate(Desk& desk, WindowId id, const Rect* clientRect, bool erase)
{
    const Window* w = desk.windows.find(id);
    if (w == nullptr)
        return;
    invalidateRegion(desk, id, Region(clientRect ? *clientRect : clientBounds(desk, *w)), erase);
}

void invalidateTree(Desk& desk, WindowId id)
{
    Window* w = desk.windows.find(id);
    if (w == nullptr || !desk.windows.isShown(id))
        return;
    w->update = Region(clientBounds(desk, *w));
    w->eraseNeeded = true;
    std::vector<WindowId> children = w->children;
    for (WindowId c : children) {
        invalidateTree(desk, c);
        // Update regions cover client areas only, so each child's frame is drawn separately. The
        // frame of the window first passed in is left to the caller.
        repaintFrame(desk, c);
    }
}

void validate(Desk& desk, WindowId id)
{
    Window* w = desk.windows.find(id);
    if (w == nullptr)
        return;
    w->update.clear();
    w->eraseNeeded = false;
}

WindowId windowNeedingPaint(Desk& desk)
{
    for (WindowId id : desk.windows.all()) {
        const Window* w = desk.windows.find(id);
        if (!w->update.empty() && desk.windows.isShown(id))
            return id;
    }
    return 0;
}

PaintStart beginPaint(Desk& desk, WindowId id)
{
    Window* w = desk.windows.find(id);
    if (w == nullptr)
        return {};
    // Taken before any message goes out, so whatever is invalidated during the paint starts a new
    // region instead of being lost.
    Region region = std::move(w->update);
    w->update.clear();
    bool erase = w->eraseNeeded;
    w->eraseNeeded = false;
    if (desk.keepPaintLog)
        desk.paintLog.push_back({id, region, erase});
    PaintStart start;
    start.context = openContext(desk, id, &region, true);
    start.bounds = region.bounds();
    // A nonzero answer means the window erased its background; zero leaves the erasing to whoever
    // asked for the paint.
    if (erase)
        erase = sendMessage(desk, id, MessageId::EraseBackground, start.context) == 0;
    start.erase = erase;
    return start;
}

void endPaint(Desk& desk, ContextId context)
{
    closeContext(desk, context);
}

bool updateWindow(Desk& desk, WindowId id)
{
    const Window* w = desk.windows.find(id);
    if (w == nullptr)
        return false;
    // Sent, not posted, so the paint has been handled on return. The result tells only whether the
    // window exists, not whether it painted.
    if (!w->update.empty() && desk.windows.isShown(id))
        sendMessage(desk, id, MessageId::Paint);
    return true;
}

Region scrollWindow(Desk& desk, WindowId id, const ScrollRequest& rq)
{
    Window* w = desk.windows.find(id);
    if (w == nullptr || !desk.windows.isShown(id))
        return {};
    Rect client = clientBounds(desk, *w);
    Rect area = (rq.scroll ? *rq.scroll : client).intersect(client);
    // Pixels come from the area and land wherever the clip (or the client area) lets them.
    Rect bounds = rq.clip ? rq.clip->intersect(client) : client;

    Point origin = desk.windows.clientStoreOffset(id);
    WindowId top = desk.windows.topLevelOf(id);
    Window* topWindow = desk.windows.find(top);
    Region visible = desk.windows.visibleRegion(id, true);
    visible.offset(-origin.x, -origin.y);

    // For a client area 100 by 50, all visible, and dy = -10, pixels land in rows 0 to 40, and
    // rows 40 to 50 are left uncovered.
    Region landing(area.offset(rq.dx, rq.dy).intersect(bounds));
    landing.intersect(visible);
    Region storeClip = landing;
    storeClip.offset(origin.x, origin.y);
    if (!storeClip.empty()) {
        Painter painter(topWindow->store, origin, storeClip);
        painter.moveArea(area, rq.dx, rq.dy);
        markStoreDirty(desk, top, storeClip);
    }

    // What the move uncovers: inside the area and the clip, where no pixel landed.
    Region uncovered(area.intersect(bounds));
    uncovered.subtract(landing);
    // Pixels that came from hidden parts are as good as lost: draw them again too.
    Region hiddenSource(area);
    // If rows 20 to 30 are hidden and dy is -10, what lands in rows 10 to 20 was never this
    // window's picture, so those rows count as uncovered.
    hiddenSource.subtract(visible);
    hiddenSource.offset(rq.dx, rq.dy);
    hiddenSource.intersect(landing);
    uncovered.unite(hiddenSource);

    // The part of the update region inside the area travels with the pixels.
    Region inside = w->update;
    inside.intersect(area);
    if (!inside.empty()) {
        // The old place is cleared before the shifted part is added; what would land outside the
        // bounds is dropped.
        w->update.subtract(area);
        inside.offset(rq.dx, rq.dy);
        inside.intersect(bounds);
        w->update.unite(inside);
    }
    // Comes after the shift above, or the newly uncovered part would be moved as well.
    if (rq.invalidate)
        invalidateRegion(desk, id, uncovered, rq.erase);
    return uncovered;
}

} // namespace desk
