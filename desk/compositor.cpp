#include "desk/compositor.h"

#include "desk/desk.h"
#include "desk/raster/painter.h"
#include "desk/screen.h"

namespace desk {

void markScreenDirty(Desk& desk, const Rect& r)
{
    Rect on = r.intersect(screenRect(desk));
    if (!on.empty())
        desk.screen->dirty.unite(on);
}

void markStoreDirty(Desk& desk, WindowId topLevel, const Region& storeRegion)
{
    Rect at = desk.windows.screenRect(topLevel);
    Region moved = storeRegion;
    moved.offset(at.left, at.top);
    moved.intersect(screenRect(desk));
    desk.screen->dirty.unite(moved);
}

void compose(Desk& desk)
{
    PointerState& pointer = desk.input.pointer;
    bool pointerMoved =
        pointer.at != pointer.publishedAt || pointer.shape != pointer.publishedShape;
    if (desk.screen->dirty.empty() && !pointerMoved)
        return;
    pointer.publishedAt = pointer.at;
    pointer.publishedShape = pointer.shape;
    // Top first, each window shows the dirty pixels that it covers and no window above it
    // does; the desktop shows what is left. Every dirty pixel is written once.
    Region left = desk.screen->dirty;
    for (WindowId id : desk.windows.topLevels()) {
        const Window* w = desk.windows.find(id);
        if (!(w->flags & kVisible) || w->store.width() == 0)
            continue;
        const Rect covered =
            Rect::fromSize(w->rect.left, w->rect.top, w->store.width(), w->store.height());
        if (!left.intersects(covered))
            continue;
        Region shown = left;
        shown.intersect(covered);
        Painter(desk.screen->pixels, {0, 0}, std::move(shown))
            .blit(w->store, w->store.bounds(), {w->rect.left, w->rect.top});
        left.subtract(covered);
        if (left.empty())
            break;
    }
    if (!left.empty()) {
        Painter desktop(desk.screen->pixels, {0, 0}, left);
        for (const Rect& r : left.rects())
            desktop.fillRect(r, kDesktopColour);
    }
    desk.screen->presentDirty.unite(desk.screen->dirty);
    desk.screen->dirty.clear();
    desk.inbox.framePublished();
}

} // namespace desk
