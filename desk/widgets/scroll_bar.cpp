/*
 * Works out and paints a scroll bar that has no window of its own. Painting, hit testing and
 * dragging derive the track and thumb from the same helpers, so what is drawn and what a click
 * finds agree. The ScrollState belongs to the caller and is only read here; firstForThumb returns
 * a new first row without storing it.
 */
#include "desk/widgets/scroll_bar.h"

#include <cstdint>

namespace desk::widgets {

namespace {

// A horizontal bar is worked out as the vertical one it is turned from: x and y swap.
Rect turned(const Rect& r, Orientation o)
{
    // Swapping twice gives the original back, so the same function turns into the vertical frame
    // and out of it.
    return o == Orientation::Vertical ? r : Rect{r.top, r.left, r.bottom, r.right};
}
Point turned(Point p, Orientation o)
{
    return o == Orientation::Vertical ? p : Point{p.y, p.x};
}

int arrowHeight(const Rect& bar)
{
    // A bar too short for two full arrows gives each of them half its height, which leaves a track
    // of one pixel or none.
    return std::min(kScrollBarWidth, bar.height() / 2);
}

Rect track(const Rect& bar)
{
    int a = arrowHeight(bar);
    return {bar.left, bar.top + a, bar.right, bar.bottom - a};
}

// a * b / c, rounded down, with the product in 64 bits: a track of a few hundred pixels over
// millions of rows stays exact.
int scaled(int a, int b, int c)
{
    return int(std::int64_t(a) * b / c);
}

int thumbHeight(const Rect& t, const ScrollState& s)
{
    if (s.count <= 0)
        return t.height();
    return std::clamp(scaled(t.height(), s.visible, s.count), 8, t.height());
}

Rect verticalThumb(const Rect& bar, const ScrollState& s)
{
    Rect t = track(bar);
    int h = thumbHeight(t, s);
    int range = t.height() - h;
    int last = s.lastFirst();
    // In a bar 200 high the track is 168; with 10 of 40 rows visible the thumb is 42 and range
    // 126, so first 15 of last 30 puts it 63 below the track's top. When all rows fit, last is 0
    // and must not be divided by.
    int y = last > 0 ? t.top + scaled(range, s.first, last) : t.top;
    return {t.left, y, t.right, y + h};
}

} // namespace

Rect thumbRect(const Rect& bar, const ScrollState& s, Orientation o)
{
    return turned(verticalThumb(turned(bar, o), s), o);
}

ScrollPart scrollPartAt(const Rect& bar, const ScrollState& s, Point at, Orientation o)
{
    Rect b = turned(bar, o);
    Point p = turned(at, o);
    if (!b.contains(p))
        return ScrollPart::None;
    Rect t = track(b);
    if (p.y < t.top)
        return ScrollPart::LineUp;
    if (p.y >= t.bottom)
        return ScrollPart::LineDown;
    Rect thumb = verticalThumb(b, s);
    if (p.y < thumb.top)
        return ScrollPart::PageUp;
    if (p.y >= thumb.bottom)
        return ScrollPart::PageDown;
    return ScrollPart::Thumb;
}

int firstForThumb(const Rect& bar, const ScrollState& s, int at, Orientation o)
{
    Rect t = track(turned(bar, o));
    int range = t.height() - thumbHeight(t, s);
    if (range <= 0)
        return 0;
    const std::int64_t offset = std::clamp<std::int64_t>(std::int64_t(at) - t.top, 0, range);
    // Undoes verticalThumb, rounding to the nearest row by adding half the range: offset 63 gives
    // (63 * 30 + 63) / 126 = 15.
    return int((offset * s.lastFirst() + range / 2) / range);
}

void paintScrollBar(Canvas& c, const Rect& bar, const ScrollState& s, ScrollPart pressed,
                    Orientation o)
{
    Rect t = turned(track(turned(bar, o)), o);
    // The track of the classic look: a fine chequer of face and white.
    for (int y = t.top; y < t.bottom; ++y)
        for (int x = t.left; x < t.right; ++x)
            c.fill({x, y, x + 1, y + 1}, ((x + y) & 1) ? c.palette().face : c.palette().highlight);
    Rect b = turned(bar, o);
    int a = arrowHeight(b);
    Rect up = turned(Rect{b.left, b.top, b.right, b.top + a}, o);
    Rect down = turned(Rect{b.left, b.bottom - a, b.right, b.bottom}, o);
    bool live = s.count > s.visible;
    Pixel ink = live ? c.palette().text : c.palette().shadow;
    bool vertical = o == Orientation::Vertical;
    Rect in = raisedBox(c, up, pressed == ScrollPart::LineUp);
    arrow(c, in, vertical ? ArrowDirection::Up : ArrowDirection::Left, ink);
    in = raisedBox(c, down, pressed == ScrollPart::LineDown);
    arrow(c, in, vertical ? ArrowDirection::Down : ArrowDirection::Right, ink);
    if (live)
        raisedBox(c, thumbRect(bar, s, o), false);
}

} // namespace desk::widgets
