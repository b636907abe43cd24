#include "desk/compositor.h"

#include "desk/raster/painter.h"

namespace desk {

void markScreenDirty(Desk& desk, const Rect& r)
{
    Rect on = r.intersect(desk.screen.bounds());
    if (!on.empty())
        desk.screenDirty.unite(on);
}

void markStoreDirty(Desk& desk, WindowId topLevel, const Region& storeRegion)
{
    Rect at = desk.windows.screenRect(topLevel);
    Region moved = storeRegion;
    moved.offset(at.left, at.top);
    moved.intersect(desk.screen.bounds());
    desk.screenDirty.unite(moved);
}

void compose(Desk& desk)
{
    PointerState& pointer = desk.pointer;
    bool pointerMoved =
        pointer.at != pointer.publishedAt || pointer.shape != pointer.publishedShape;
    if (desk.screenDirty.empty() && !pointerMoved)
        return;
    pointer.publishedAt = pointer.at;
    pointer.publishedShape = pointer.shape;
    Painter painter(desk.screen, {0, 0}, desk.screenDirty);
    for (const Rect& r : desk.screenDirty.rects())
        painter.fillRect(r, kDesktopColour);
    const auto& tops = desk.windows.topLevels();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        const Window* w = desk.windows.find(*it);
        if (!(w->flags & kVisible) || w->store.width() == 0)
            continue;
        if (!desk.screenDirty.intersects(w->rect))
            continue;
        painter.blit(w->store, w->store.bounds(), {w->rect.left, w->rect.top});
    }
    desk.presentDirty.unite(desk.screenDirty);
    desk.screenDirty.clear();
    desk.inbox.framePublished();
}

} // namespace desk
