/*
 * Answers questions about window frames through the desk's theme and repaints frames when their
 * look changes. repaintFrame gathers the look, has the theme paint it into the top-level window's
 * store within the visible region, and marks that region dirty. redrawMenuBars uses it for the
 * top-level windows whose bar a menu belongs to.
 */
#include "desk/frame.h"

#include "desk/compositor.h"
#include "desk/desk.h"

namespace desk {

Insets frameInsets(const Desk& desk, const Window& w)
{
    return frameTheme(desk).insets(w);
}

Rect clientArea(const Desk& desk, const Window& w)
{
    return frameTheme(desk).clientArea(w);
}

FrameParts frameParts(const Desk& desk, const Window& w)
{
    return frameTheme(desk).parts(w);
}

HitCode frameHitTest(const Desk& desk, const Window& w, Point at)
{
    return frameTheme(desk).hitTest(w, at);
}

void repaintFrame(Desk& desk, WindowId id, HitCode pressed)
{
    Window* w = desk.windows.find(id);
    if (w == nullptr || !desk.windows.isShown(id))
        return;
    WindowId top = desk.windows.topLevelOf(id);
    Window* topWindow = desk.windows.find(top);
    FrameLook how;
    // A child's frame looks active when its top-level window is the active one.
    how.active = desk.input.active == top;
    how.pressed = pressed;
    if (w->windowClass->icon > 0)
        how.icon =
            desk.resources.image(ImageKind::Icon, w->windowClass->module, w->windowClass->icon);
    if (!(w->flags & kChild))
        how.menuBar = desk.menus.find(w->menu);
    how.marker = mnemonicMarker(desk);
    Region clip = desk.windows.visibleRegion(id, false);
    frameTheme(desk).paintFrame(*w, topWindow->store, desk.windows.storeOffset(id), clip, how);
    markStoreDirty(desk, top, clip);
}

void redrawMenuBars(Desk& desk, MenuId menu)
{
    for (WindowId top : desk.windows.topLevels()) {
        const Window* w = desk.windows.find(top);
        if (w->menu == 0)
            continue;
        const Menu* bar = desk.menus.find(w->menu);
        bool holds = w->menu == menu;
        // Only the bar's own items are searched; a menu nested deeper causes no repaint.
        for (std::size_t i = 0; bar && !holds && i < bar->items.size(); ++i)
            holds = bar->items[i].popup == menu;
        if (holds)
            repaintFrame(desk, top);
    }
}

} // namespace desk
