/*
 * Runs one paint pass around a drawing callback, and draws a bevelled button face. The painter
 * writes straight into the pixel store of the top-level window, shifted and clipped by the context
 * that beginPaint hands out. So `draw` works from 0,0 whatever the window's place.
 */
#include "desk/help/viewer_drawing.h"

#include "desk/update.h"

namespace desk::help {

void paintWindow(Desk& desk, WindowId id, const std::function<void(Painter&, Size)>& draw)
{
    PaintStart paint = beginPaint(desk, id);
    const DeviceContext* dc = desk.contexts.find(paint.context);
    Window* top = desk.windows.find(desk.windows.topLevelOf(id));
    // Without a context, a top-level window or a store with some width, `draw` is skipped;
    // endPaint still runs, to match beginPaint.
    if (dc != nullptr && top != nullptr && top->store.width() > 0) {
        Painter painter(top->store, dc->origin, dc->clip);
        Rect client = desk.windows.clientScreenRect(id);
        draw(painter, {client.width(), client.height()});
    }
    endPaint(desk, paint.context);
}

void drawButtonFace(Painter& painter, const Rect& r, bool pressed)
{
    if (r.empty())
        return;
    painter.fillRect(r, kFace);
    auto hline = [&](int x0, int x1, int y, Pixel c) { painter.fillRect({x0, y, x1, y + 1}, c); };
    auto vline = [&](int x, int y0, int y1, Pixel c) { painter.fillRect({x, y0, x + 1, y1}, c); };
    if (pressed) {
        hline(r.left, r.right, r.top, kDarkEdge);
        vline(r.left, r.top, r.bottom, kDarkEdge);
        hline(r.left + 1, r.right - 1, r.top + 1, kShadow);
        vline(r.left + 1, r.top + 1, r.bottom - 1, kShadow);
        hline(r.left, r.right, r.bottom - 1, kHighlight);
        vline(r.right - 1, r.top, r.bottom, kHighlight);
        return;
    }
    // On a face 10 wide at x 0 the highlight covers x 0 to 8; column 9 is left to the dark edge.
    hline(r.left, r.right - 1, r.top, kHighlight);
    vline(r.left, r.top, r.bottom - 1, kHighlight);
    hline(r.left, r.right, r.bottom - 1, kDarkEdge);
    vline(r.right - 1, r.top, r.bottom, kDarkEdge);
    hline(r.left + 1, r.right - 1, r.bottom - 2, kShadow);
    vline(r.right - 2, r.top + 1, r.bottom - 1, kShadow);
}

} // namespace desk::help
