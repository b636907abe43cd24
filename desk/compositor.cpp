/*
 * Collects the changed areas of window stores and later puts their pixels out, on one of two paths
 * chosen by desk.host.on. With the host on, marks gather in each window's hostDirty, and compose
 * copies them into separate pixel buffers and publishes the window list, pointer and clipboard.
 * With it off, marks gather in the screen's dirty region, and compose layers the stores into one
 * bitmap. Marking draws nothing, so several marks between two calls of compose are served by one
 * pass.
 */
#include "desk/compositor.h"

#include <algorithm>
#include <cstring>

#include "desk/desk.h"
#include "desk/pointer.h"
#include "desk/raster/painter.h"
#include "desk/screen.h"

namespace desk {

void markScreenDirty(Desk& desk, const Rect& r)
{
    // Clipped first, so a change wholly off the screen leaves the dirty region empty and causes no
    // frame.
    Rect on = r.intersect(screenRect(desk));
    if (!on.empty())
        desk.screen->dirty.unite(on);
}

void markStoreDirty(Desk& desk, WindowId topLevel, const Region& storeRegion)
{
    if (desk.host.on) {
        if (Window* w = desk.windows.find(topLevel)) {
            Region on = storeRegion;
            on.intersect(w->store.bounds());
            w->hostDirty.unite(on);
            desk.host.due = true;
        }
        return;
    }
    // Store coordinates become screen coordinates: with the window at (100, 50), a change at (5,
    // 5) marks (105, 55).
    Rect at = desk.windows.screenRect(topLevel);
    Region moved = storeRegion;
    moved.offset(at.left, at.top);
    moved.intersect(screenRect(desk));
    desk.screen->dirty.unite(moved);
}

namespace {

HostWindowView viewOf(Desk& desk, const Window& w)
{
    HostWindowView v;
    v.id = w.id;
    v.kind = hostWindowKind(w);
    v.rect = w.rect;
    v.title = w.text;
    v.owner = w.owner;
    v.showState = w.showState;
    v.enabled = desk.windows.isEnabled(w.id);
    // Modality is inferred: a window counts as modal while its owner is disabled.
    v.modal = w.owner != 0 && !desk.windows.isEnabled(w.owner);
    if (w.owner == 0 && w.windowClass->icon > 0)
        v.icon = desk.resources.image(ImageKind::Icon, w.windowClass->module, w.windowClass->icon);
    return v;
}

// Each shown window writes what changed of its pixels to its host window, where the presenter
// has given it pixels of the right size; the rest waits for them.
bool writeToHost(Desk& desk)
{
    HostView& host = desk.host;
    bool wrote = false;
    for (WindowId id : desk.windows.topLevels()) {
        Window* w = desk.windows.find(id);
        if (!(w->flags & kVisible) || w->showState == ShowState::Minimized)
            continue;
        auto target = host.targets.find(id);
        if (target == host.targets.end())
            continue;
        const HostPixels& to = target->second;
        // A 300 by 200 store at scale 2 needs a 600 by 400 target. On a mismatch hostDirty is
        // kept, so the change is not lost.
        if (to.size != Size{w->store.width() * to.scale, w->store.height() * to.scale})
            continue;
        auto whole = std::find(host.wantWhole.begin(), host.wantWhole.end(), id);
        if (whole != host.wantWhole.end()) {
            // The request is dropped only here, after the size check, so it outlasts a missing or
            // wrongly sized target.
            host.wantWhole.erase(whole);
            w->hostDirty = Region(w->store.bounds());
        }
        if (w->hostDirty.empty())
            continue;
        std::vector<Rect>& written = host.written[id];
        // Rectangles are appended in target pixels, so those from earlier passes stay in the list.
        for (const Rect& r : w->hostDirty.rects())
            written.push_back(writeHostPixels(w->store, r, to));
        w->hostDirty.clear();
        wrote = true;
    }
    return wrote;
}

void composeForHost(Desk& desk)
{
    HostView& host = desk.host;
    PointerState& pointer = desk.input.pointer;
    bool changed = pointer.shape != pointer.publishedShape ||
                   host.clipboardChanges != desk.clipboardChanges || !host.wantWhole.empty();
    if (!host.due && !changed && desk.screen->dirty.empty())
        return;
    host.due = false;
    // On this path the screen's dirty region only triggers a pass; no pixels are taken from it.
    desk.screen->dirty.clear();
    std::vector<HostWindowView> windows;
    for (WindowId id : desk.windows.topLevels()) {
        const Window* w = desk.windows.find(id);
        if ((w->flags & kVisible) && w->store.width() > 0)
            windows.push_back(viewOf(desk, *w));
    }
    if (windows != host.windows || desk.input.active != host.active) {
        host.windows = std::move(windows);
        host.active = desk.input.active;
        changed = true;
    }
    if (pointer.shape != pointer.publishedShape) {
        pointer.publishedShape = pointer.shape;
        host.pointer = pointer.shape;
        host.pointerImage = &pointerImage(desk, pointer.shape);
    }
    if (host.clipboardChanges != desk.clipboardChanges) {
        host.clipboard = desk.clipboard;
        host.clipboardChanges = desk.clipboardChanges;
    }
    // writeToHost must stand first: with changed on the left, the short circuit would skip copying
    // the pixels.
    if (writeToHost(desk) || changed)
        desk.inbox.framePublished();
}

} // namespace

HostWindowKind hostWindowKind(const Window& w)
{
    constexpr WindowFlags kFramed = kCaption | kDialogFrame | kSizingFrame;
    // Any one of the three frame flags is enough to make a popup Normal.
    if (!(w.flags & kPopup) || (w.flags & kFramed) || w.owner == 0)
        return HostWindowKind::Normal;
    return (w.flags & kInputTransparent) ? HostWindowKind::Tooltip : HostWindowKind::Menu;
}

Rect writeHostPixels(const Bitmap& store, const Rect& area, const HostPixels& to)
{
    const int s = to.scale;
    // The division rounds down, so a target 601 pixels wide at scale 2 takes 300 store columns and
    // no write passes its edge.
    const Rect r =
        area.intersect(store.bounds()).intersect(Rect{0, 0, to.size.width / s, to.size.height / s});
    if (r.empty())
        return {};
    for (int y = r.top; y < r.bottom; ++y) {
        const Pixel* in = store.row(y) + r.left;
        for (int k = 0; k < s; ++k) {
            // Store row y fills target rows y * s to y * s + s - 1, so row 3 at scale 2 fills rows
            // 6 and 7. The pitch is applied before the cast and so is not counted in Pixels.
            auto* out = reinterpret_cast<Pixel*>(to.pixels + std::ptrdiff_t(y * s + k) * to.pitch) +
                        r.left * s;
            if (s == 1) {
                std::memcpy(out, in, std::size_t(r.width()) * sizeof(Pixel));
                continue;
            }
            for (int x = 0; x < r.width(); ++x)
                for (int j = 0; j < s; ++j)
                    *out++ = in[x];
        }
    }
    return {r.left * s, r.top * s, r.right * s, r.bottom * s};
}

void compose(Desk& desk)
{
    if (desk.host.on) {
        composeForHost(desk);
        return;
    }
    PointerState& pointer = desk.input.pointer;
    bool pointerMoved =
        pointer.at != pointer.publishedAt || pointer.shape != pointer.publishedShape;
    // A pointer change alone still publishes a frame; the dirty region is then empty and no window
    // or desktop pixel is drawn.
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
        // The size comes from the store, not from w->rect, so only an area the store has pixels
        // for is taken from the windows below.
        const Rect covered =
            Rect::fromSize(w->rect.left, w->rect.top, w->store.width(), w->store.height());
        if (!left.intersects(covered))
            continue;
        Region shown = left;
        shown.intersect(covered);
        // The whole store is passed, but the painter's clip limits the copy to the region shown.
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
    // United rather than assigned, so areas from earlier frames still held there are kept; this
    // has to come before dirty is cleared.
    desk.screen->presentDirty.unite(desk.screen->dirty);
    desk.screen->dirty.clear();
    desk.inbox.framePublished();
}

} // namespace desk
