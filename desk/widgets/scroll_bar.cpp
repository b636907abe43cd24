#include "desk/widgets/scroll_bar.h"

namespace desk::widgets {

namespace {

int arrowHeight(const Rect& bar)
{
    return std::min(kScrollBarWidth, bar.height() / 2);
}

Rect track(const Rect& bar)
{
    int a = arrowHeight(bar);
    return {bar.left, bar.top + a, bar.right, bar.bottom - a};
}

int thumbHeight(const Rect& t, const ScrollState& s)
{
    if (s.count <= 0)
        return t.height();
    return std::clamp(t.height() * s.visible / s.count, 8, t.height());
}

} // namespace

Rect thumbRect(const Rect& bar, const ScrollState& s)
{
    Rect t = track(bar);
    int h = thumbHeight(t, s);
    int range = t.height() - h;
    int y = s.lastFirst() > 0 ? t.top + range * s.first / s.lastFirst() : t.top;
    return {t.left, y, t.right, y + h};
}

ScrollPart scrollPartAt(const Rect& bar, const ScrollState& s, Point at)
{
    if (!bar.contains(at))
        return ScrollPart::None;
    Rect t = track(bar);
    if (at.y < t.top)
        return ScrollPart::LineUp;
    if (at.y >= t.bottom)
        return ScrollPart::LineDown;
    Rect thumb = thumbRect(bar, s);
    if (at.y < thumb.top)
        return ScrollPart::PageUp;
    if (at.y >= thumb.bottom)
        return ScrollPart::PageDown;
    return ScrollPart::Thumb;
}

int firstForThumb(const Rect& bar, const ScrollState& s, int y)
{
    Rect t = track(bar);
    int range = t.height() - thumbHeight(t, s);
    if (range <= 0)
        return 0;
    int offset = std::clamp(y - t.top, 0, range);
    return (offset * s.lastFirst() + range / 2) / range;
}

void paintScrollBar(Canvas& c, const Rect& bar, const ScrollState& s, ScrollPart pressed)
{
    Rect t = track(bar);
    // The track of the classic look: a fine chequer of face and white.
    for (int y = t.top; y < t.bottom; ++y)
        for (int x = t.left; x < t.right; ++x)
            c.fill({x, y, x + 1, y + 1}, ((x + y) & 1) ? kFace : kHighlight);
    int a = arrowHeight(bar);
    Rect up{bar.left, bar.top, bar.right, bar.top + a};
    Rect down{bar.left, bar.bottom - a, bar.right, bar.bottom};
    bool live = s.count > s.visible;
    Rect in = raisedBox(c, up, pressed == ScrollPart::LineUp);
    arrow(c, in, true, live ? kTextColour : kShadow);
    in = raisedBox(c, down, pressed == ScrollPart::LineDown);
    arrow(c, in, false, live ? kTextColour : kShadow);
    if (live)
        raisedBox(c, thumbRect(bar, s), false);
}

} // namespace desk::widgets
