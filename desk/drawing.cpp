/*
 * Carries out drawing calls by looking up the context, applying its state and handing the work to
 * a Painter over the top-level window's store. openContext fixes the origin and the clip, and the
 * calls then draw into the store at once. Of these functions only closeContext marks the store
 * dirty, so a context must be closed once its drawing is done. Each selected pen, brush and font
 * is counted in its object's `selections`, raised on opening or selecting and lowered on replacing
 * or closing.
 */
#include "desk/drawing.h"

#include <algorithm>
#include <vector>

#include "desk/compositor.h"
#include "desk/desk.h"
#include "desk/raster/painter.h"

namespace desk {

namespace {

// What one drawing call works on. It is found anew for each call and not kept, since the pointers
// are good only while the context and window exist.
struct Target {
    DeviceContext* dc = nullptr;
    Window* top = nullptr;
    explicit operator bool() const { return dc != nullptr && top != nullptr; }
};

// Empty when the context is unknown, a window on the way up is gone or the store has no width; the
// drawing calls then return false and change nothing.
Target target(Desk& desk, ContextId id)
{
    DeviceContext* dc = desk.contexts.find(id);
    if (dc == nullptr)
        return {};
    // Up through the parents: each looked up once.
    Window* top = desk.windows.find(dc->window);
    while (top != nullptr && top->parent != 0)
        top = desk.windows.find(top->parent);
    if (top == nullptr || top->store.width() == 0)
        return {};
    return {dc, top};
}

void hold(Desk& desk, ObjectId id, int delta)
{
    if (GdiObject* o = desk.gdi.find(id))
        o->selections += delta;
}

// Falls back to the system font when the id is unknown or its object holds no font, so there is a
// font to measure with in either case.
const Font& fontOf(Desk& desk, const DeviceContext& dc)
{
    const GdiObject* o = desk.gdi.find(dc.font);
    return o && o->font ? *o->font : systemFont();
}

Painter& painterOf(const Target& t)
{
    DeviceContext& dc = *t.dc;
    Bitmap& store = t.top->store;
    // The painter is kept between calls. Bounds are compared as well as the address, because a
    // store resized in place is still the same object.
    if (!dc.painter || &dc.painter->target() != &store || dc.painterStore != store.bounds()) {
        dc.painter = std::make_unique<Painter>(store, dc.origin, dc.clip);
        dc.painterStore = store.bounds();
    }
    return *dc.painter;
}

Pen penOf(Desk& desk, const DeviceContext& dc)
{
    const GdiObject* o = desk.gdi.find(dc.pen);
    return o ? o->pen : Pen{};
}

} // namespace

ContextId openContext(Desk& desk, WindowId window, const Region* clientClip, bool fromPaint)
{
    if (!desk.windows.exists(window))
        return 0;
    DeviceContext dc;
    dc.window = window;
    dc.fromPaint = fromPaint;
    dc.origin = desk.windows.clientStoreOffset(window);
    dc.clip = desk.windows.visibleRegion(window, true);
    if (clientClip != nullptr) {
        // The clip is kept in store coordinates, so the caller's limit is moved first: with the
        // client area at (4, 23), a limit starting at (0, 0) starts at (4, 23).
        Region limit = *clientClip;
        limit.offset(dc.origin.x, dc.origin.y);
        dc.clip.intersect(limit);
    }
    dc.pen = desk.gdi.stock(StockObject::BlackPen);
    dc.brush = desk.gdi.stock(StockObject::WhiteBrush);
    dc.font = desk.gdi.stock(StockObject::SystemFont);
    // These three holds are paired with the releases in closeContext.
    hold(desk, dc.pen, 1);
    hold(desk, dc.brush, 1);
    hold(desk, dc.font, 1);
    return desk.contexts.open(std::move(dc));
}

void closeContext(Desk& desk, ContextId id)
{
    DeviceContext* dc = desk.contexts.find(id);
    if (dc == nullptr)
        return;
    hold(desk, dc->pen, -1);
    hold(desk, dc->brush, -1);
    hold(desk, dc->font, -1);
    // The whole clip is marked, since the drawing calls keep no record of what they touched.
    WindowId top = desk.windows.topLevelOf(dc->window);
    if (top != 0)
        markStoreDirty(desk, top, dc->clip);
    desk.contexts.close(id);
}

ObjectId selectObject(Desk& desk, ContextId id, ObjectId object)
{
    DeviceContext* dc = desk.contexts.find(id);
    GdiObject* o = desk.gdi.find(object);
    if (dc == nullptr || o == nullptr)
        return 0;
    // The object's kind picks the slot; what is neither pen nor brush goes into the font's.
    ObjectId* slot = o->kind == GdiObject::Kind::Pen     ? &dc->pen
                     : o->kind == GdiObject::Kind::Brush ? &dc->brush
                                                         : &dc->font;
    ObjectId previous = *slot;
    // Selecting the object already in the slot leaves its count as it was: one down here, one up
    // below.
    hold(desk, previous, -1);
    *slot = object;
    ++o->selections;
    return previous;
}

// Needs only the context and no target, so the position can be set while the window has no store
// to draw on.
bool moveTo(Desk& desk, ContextId id, Point to, Point* previous)
{
    DeviceContext* dc = desk.contexts.find(id);
    if (dc == nullptr)
        return false;
    if (previous)
        *previous = dc->position;
    dc->position = to;
    return true;
}

bool lineTo(Desk& desk, ContextId id, Point to)
{
    Target t = target(desk, id);
    if (!t)
        return false;
    Pen pen = penOf(desk, *t.dc);
    if (pen.style != LineStyle::Null) {
        painterOf(t).line(t.dc->position, to, pen);
    }
    // A null pen draws nothing but still moves the position, so the next line starts from here
    // either way.
    t.dc->position = to;
    return true;
}

// Neither starts from the current position nor moves it, unlike lineTo.
bool polyline(Desk& desk, ContextId id, std::span<const Point> points)
{
    Target t = target(desk, id);
    if (!t || points.size() < 2)
        return false;
    Pen pen = penOf(desk, *t.dc);
    if (pen.style != LineStyle::Null) {
        painterOf(t).polyline(points, pen);
    }
    return true;
}

// Uses the brush passed in, not the one selected in the context. A hollow brush paints nothing and
// still succeeds.
bool fillRect(Desk& desk, ContextId id, const Rect& r, ObjectId brush)
{
    Target t = target(desk, id);
    const GdiObject* o = desk.gdi.find(brush);
    if (!t || o == nullptr || o->kind != GdiObject::Kind::Brush)
        return false;
    if (!o->brush.hollow) {
        painterOf(t).fillRect(r, o->brush.colour);
    }
    return true;
}

namespace {

// Where a text of the context's alignment starts before its width is known.
Point textStart(const DeviceContext& dc, const Font& font, Point at)
{
    // Gives the top of the text: with y 100, ascent 12 and height 15, Baseline gives 88 and Bottom
    // 85.
    Point origin = dc.updatePosition ? dc.position : at;
    if (dc.vertical == VerticalAlign::Baseline)
        origin.y -= font.ascent;
    else if (dc.vertical == VerticalAlign::Bottom)
        origin.y -= font.height;
    return origin;
}

// No glyph is wider than the font's widest: whether a text of at most `count` characters from
// `origin` surely misses the clip, so that it need not even be decoded or measured. Never when
// the position moves by its width.
bool textMisses(const Target& t, const Font& font, Point origin, std::size_t count)
{
    if (t.dc->updatePosition || t.dc->horizontal == HorizontalAlign::Centre)
        return false;
    // The cap and the wide type keep the product from overflowing. Ten characters of at most 20
    // pixels reach 200, so right-aligned text at x 500 is tested from 300 to 500.
    const long long reach =
        (long long)std::min<std::size_t>(count, std::size_t(1) << 20) * font.maxWidth;
    const long long left = t.dc->horizontal == HorizontalAlign::Right ? origin.x - reach : origin.x;
    return painterOf(t).misses(left, origin.y, left + reach, (long long)origin.y + font.height);
}

void drawText(const Target& t, const Font& font, Point origin, std::u32string_view text)
{
    int width = font.textWidth(text);
    if (t.dc->horizontal == HorizontalAlign::Right)
        origin.x -= width;
    else if (t.dc->horizontal == HorizontalAlign::Centre)
        origin.x -= width / 2;
    painterOf(t).text(origin, text, font, t.dc->textColour,
                      t.dc->opaqueBackground ? &t.dc->backgroundColour : nullptr);
    // The position moves to the far end of the text: from 50 with width 30, Left gives 80 and
    // Right 20. Centred text leaves it alone.
    if (t.dc->updatePosition && t.dc->horizontal == HorizontalAlign::Left)
        t.dc->position.x += width;
    else if (t.dc->updatePosition && t.dc->horizontal == HorizontalAlign::Right)
        t.dc->position.x -= width;
}

// A text of at most `count` characters, whose code points `codes` gives only when it may show.
template <class Codes>
bool textOutOf(Desk& desk, ContextId id, Point at, std::size_t count, const Codes& codes)
{
    Target t = target(desk, id);
    if (!t)
        return false;
    const Font& font = fontOf(desk, *t.dc);
    const Point origin = textStart(*t.dc, font, at);
    // Text that is skipped still counts as drawn; `codes` is not called for it, which saves the
    // decoding.
    if (!textMisses(t, font, origin, count))
        drawText(t, font, origin, codes());
    return true;
}

} // namespace

bool textOut(Desk& desk, ContextId id, Point at, std::string_view utf8)
{
    // No character takes less than a byte.
    return textOutOf(desk, id, at, utf8.size(), [&] { return decodeUtf8(utf8); });
}

bool textOut(Desk& desk, ContextId id, Point at, std::u32string_view text)
{
    return textOutOf(desk, id, at, text.size(), [&] { return text; });
}

// An unknown context is answered with the system font's figures instead of a failure. The descent
// is the rest of the height: 15 less an ascent of 12 is 3.
TextMetrics textMetrics(Desk& desk, ContextId id)
{
    DeviceContext* dc = desk.contexts.find(id);
    const Font& font = dc ? fontOf(desk, *dc) : systemFont();
    return {font.height, font.ascent, font.height - font.ascent, font.averageWidth, font.maxWidth};
}

int textWidth(Desk& desk, ContextId id, std::string_view utf8)
{
    DeviceContext* dc = desk.contexts.find(id);
    const Font& font = dc ? fontOf(desk, *dc) : systemFont();
    return font.textWidth(decodeUtf8(utf8));
}

} // namespace desk
