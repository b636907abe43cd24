// Painting and drawing: update regions, device contexts, pens, brushes, text.

#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "desk/desk.h"
#include "desk/drawing.h"
#include "desk/update.h"
#include "desk/winapi/codepage.h"
#include "desk/winapi/handles.h"

using namespace desk;
using namespace desk::winapi;

namespace {

// The pointer leads to the desk's own context, so the setters below change it in place. It is null
// when the handle names no open context.
DeviceContext* context(HDC dc)
{
    return current().contexts.find(toContext(dc));
}

LineStyle lineStyle(int style)
{
    // The mask drops the type, cap and join bits, which ExtCreatePen passes in the same word.
    // Styles not listed, such as PS_INSIDEFRAME, become solid.
    switch (style & PS_STYLE_MASK) {
    case PS_DASH: return LineStyle::Dash;
    case PS_DOT: return LineStyle::Dot;
    case PS_DASHDOT: return LineStyle::DashDot;
    case PS_DASHDOTDOT: return LineStyle::DashDotDot;
    case PS_NULL: return LineStyle::Null;
    default: return LineStyle::Solid;
    }
}

// An empty region is tested first; one rectangle is simple, and more than one is complex.
int regionKind(const Region& r)
{
    return r.empty() ? NULLREGION : r.rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

} // namespace

BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase)
{
    Desk& desk = current();
    // With no window, each top-level window is invalidated whole and `rect` is ignored.
    if (window == nullptr) {
        for (WindowId top : desk.windows.topLevels())
            invalidate(desk, top, nullptr, erase != FALSE);
        return TRUE;
    }
    if (!desk.windows.exists(toWindow(window)))
        return FALSE;
    // A null rectangle means the whole window. The empty Rect is a mere placeholder then, as the
    // next call passes a null pointer in place of its address.
    Rect r = rect ? toRect(*rect) : Rect{};
    invalidate(desk, toWindow(window), rect ? &r : nullptr, erase != FALSE);
    return TRUE;
}

BOOL UpdateWindow(HWND window)
{
    return updateWindow(current(), toWindow(window));
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint)
{
    Desk& desk = current();
    // A null structure is refused before the paint starts, since EndPaint would have no handle to
    // close it with.
    if (!desk.windows.exists(toWindow(window)) || paint == nullptr)
        return nullptr;
    PaintStart p = beginPaint(desk, toWindow(window));
    *paint = {};
    // EndPaint finds the context through this field alone, so the program must hand back the
    // structure with its hdc unchanged.
    paint->hdc = toHDC(p.context);
    paint->fErase = p.erase;
    paint->rcPaint = toRECT(p.bounds);
    return paint->hdc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* paint)
{
    if (paint == nullptr)
        return FALSE;
    endPaint(current(), toContext(paint->hdc));
    return TRUE;
}

// Returns the kind of region the scroll uncovered, or ERROR for an unknown window. The caller's
// rectangles are optional, and a null one leaves the request's own default in place.
int ScrollWindowEx(HWND window, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN,
                   RECT* updateRect, UINT flags)
{
    Desk& desk = current();
    if (!desk.windows.exists(toWindow(window)))
        return ERROR;
    ScrollRequest rq;
    rq.dx = dx;
    rq.dy = dy;
    if (scroll)
        rq.scroll = toRect(*scroll);
    if (clip)
        rq.clip = toRect(*clip);
    rq.invalidate = (flags & SW_INVALIDATE) != 0;
    rq.erase = (flags & SW_ERASE) != 0;
    Region uncovered = scrollWindow(desk, toWindow(window), rq);
    // The bounds can be larger than the region. An L-shaped strip left by a diagonal scroll has
    // bounds that take in the area between its arms, and is reported as COMPLEXREGION.
    if (updateRect)
        *updateRect = toRECT(uncovered.bounds());
    return regionKind(uncovered);
}

// A context from here stays open until ReleaseDC closes it. A null window gets null, not a context
// for the screen.
HDC GetDC(HWND window)
{
    Desk& desk = current();
    if (window == nullptr || !desk.windows.exists(toWindow(window)))
        return nullptr;
    return toHDC(openContext(desk, toWindow(window), nullptr, false));
}

int ReleaseDC(HWND, HDC dc)
{
    DeviceContext* d = context(dc);
    // A context made by BeginPaint is refused, because EndPaint is what closes it; closing it here
    // would pull it from under the paint in progress.
    if (d == nullptr || d->fromPaint)
        return 0;
    closeContext(current(), toContext(dc));
    return 1;
}

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics)
{
    if (context(dc) == nullptr || metrics == nullptr)
        return FALSE;
    TextMetrics m = textMetrics(current(), toContext(dc));
    *metrics = {};
    metrics->tmHeight = m.height;
    metrics->tmAscent = m.ascent;
    metrics->tmDescent = m.descent;
    metrics->tmAveCharWidth = m.averageWidth;
    metrics->tmMaxCharWidth = m.maxWidth;
    // The fields from here on are constants that do not depend on the selected font. The character
    // range 0x20 to 0xFF covers the printable part of a single-byte code page. Fields not set keep
    // the zero they were cleared to.
    metrics->tmWeight = 400;
    metrics->tmFirstChar = 0x20;
    metrics->tmLastChar = 0xFF;
    metrics->tmDefaultChar = '?';
    metrics->tmBreakChar = ' ';
    return TRUE;
}

BOOL GetTextExtentPoint32(HDC dc, LPCSTR text, int length, SIZE* size)
{
    if (context(dc) == nullptr || size == nullptr || text == nullptr || length < 0)
        return FALSE;
    Desk& desk = current();
    // `length` counts bytes in the program's code page, and the text needs no terminator. It is
    // converted first so that the width is measured on the desk's characters.
    size->cx = textWidth(desk, toContext(dc), fromAnsi({text, std::size_t(length)}));
    // The height is the font's and not the text's, so an empty string has width 0 but still a full
    // line's height.
    size->cy = textMetrics(desk, toContext(dc)).height;
    return TRUE;
}

HGDIOBJ GetStockObject(int which)
{
    // Pairs the Win32 stock numbers with the desk's stock objects. A number that is not in the
    // table gives null.
    static constexpr std::pair<int, StockObject> kStock[] = {
        {WHITE_BRUSH, StockObject::WhiteBrush},
        {LTGRAY_BRUSH, StockObject::LightGreyBrush},
        {GRAY_BRUSH, StockObject::GreyBrush},
        {DKGRAY_BRUSH, StockObject::DarkGreyBrush},
        {BLACK_BRUSH, StockObject::BlackBrush},
        {NULL_BRUSH, StockObject::NullBrush},
        {WHITE_PEN, StockObject::WhitePen},
        {BLACK_PEN, StockObject::BlackPen},
        {NULL_PEN, StockObject::NullPen},
        {SYSTEM_FONT, StockObject::SystemFont},
        {DEFAULT_GUI_FONT, StockObject::DialogFont},
    };
    for (auto [n, s] : kStock)
        if (n == which)
            return toObjectHandle(current().gdi.stock(s));
    return nullptr;
}

HPEN CreatePen(int style, int width, COLORREF colour)
{
    Pen pen;
    pen.colour = toPixel(colour);
    pen.style = lineStyle(style);
    // Widths of 0 and 1 leave the pen's kind and width at their defaults and keep its dashes.
    if (width > 1) {
        // A wide pen is drawn with round ends, and only solid: wide dashes become solid.
        pen.kind = PenKind::Geometric;
        pen.width = width;
        // PS_DASH at width 3 turns solid here, while PS_NULL at width 3 must stay null or an
        // invisible pen would start to draw.
        if (pen.style != LineStyle::Null)
            pen.style = LineStyle::Solid;
    }
    return static_cast<HPEN>(toObjectHandle(current().gdi.createPen(pen)));
}

// Unlike CreatePen, a wide pen keeps its dash style here. Brushes other than solid ones are
// refused with null.
HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD, const DWORD*)
{
    if (brush == nullptr || brush->lbStyle != BS_SOLID)
        return nullptr;
    Pen pen;
    pen.colour = toPixel(brush->lbColor);
    pen.style = lineStyle(int(style));
    // Width, caps and joins are read for geometric pens; for other types the width argument has no
    // effect.
    if ((style & PS_TYPE_MASK) == DWORD(PS_GEOMETRIC)) {
        pen.kind = PenKind::Geometric;
        // A geometric pen is at least one pixel wide, so a width of 0 becomes 1.
        pen.width = std::max<int>(1, int(width));
        DWORD cap = style & PS_ENDCAP_MASK, join = style & PS_JOIN_MASK;
        // PS_ENDCAP_ROUND and PS_JOIN_ROUND are both 0, so a style that names no cap or join falls
        // through to round.
        pen.cap = cap == DWORD(PS_ENDCAP_SQUARE) ? LineCap::Square
                  : cap == DWORD(PS_ENDCAP_FLAT) ? LineCap::Flat
                                                 : LineCap::Round;
        pen.join = join == DWORD(PS_JOIN_BEVEL)   ? LineJoin::Bevel
                   : join == DWORD(PS_JOIN_MITER) ? LineJoin::Miter
                                                  : LineJoin::Round;
    }
    return static_cast<HPEN>(toObjectHandle(current().gdi.createPen(pen)));
}

HBRUSH CreateSolidBrush(COLORREF colour)
{
    // The program owns the new brush and gives it up through DeleteObject.
    return static_cast<HBRUSH>(toObjectHandle(current().gdi.createBrush({toPixel(colour)})));
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    if (context(dc) == nullptr)
        return nullptr;
    // The object that was selected before goes back to the caller, who by custom selects it again
    // before deleting the new one. Handles not above kObjectBase turn into object 0.
    ObjectId previous = selectObject(current(), toContext(dc), toObject(object));
    return toObjectHandle(previous);
}

BOOL DeleteObject(HGDIOBJ object)
{
    return current().gdi.destroy(toObject(object));
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous)
{
    Point p;
    // The old position goes to a local first, so the caller's `previous` is written just when the
    // move succeeds and may be null.
    if (!moveTo(current(), toContext(dc), {x, y}, &p))
        return FALSE;
    if (previous)
        *previous = {p.x, p.y};
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y)
{
    return lineTo(current(), toContext(dc), {x, y});
}

BOOL Polyline(HDC dc, const POINT* points, int count)
{
    // A line needs two points; this also keeps a negative count away from the size conversion
    // below.
    if (points == nullptr || count < 2)
        return FALSE;
    // A paint draws many curves one after another: the copy reuses its storage. The two
    // records are laid out alike, so the points are copied as they stand.
    static_assert(std::is_trivially_copyable_v<Point> && sizeof(POINT) == sizeof(Point) &&
                  offsetof(POINT, x) == offsetof(Point, x) &&
                  offsetof(POINT, y) == offsetof(Point, y));
    thread_local std::vector<Point> path;
    // polyline draws the whole vector, so its size must be exactly `count`, even after a longer
    // curve. Shrinking keeps the capacity, so no new allocation follows.
    path.resize(static_cast<std::size_t>(count));
    std::memcpy(static_cast<void*>(path.data()), points, std::size_t(count) * sizeof(Point));
    return polyline(current(), toContext(dc), path);
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    if (rect == nullptr)
        return 0;
    Desk& desk = current();
    auto v = reinterpret_cast<std::uintptr_t>(brush);
    // COLOR_WINDOW + 1 is 6, so it fills with GetSysColor(5), which is white. Object handles start
    // above kObjectBase, 0x10000, and cannot fall in this range.
    if (v > 0 && v <= 31) { // a system colour index plus one
        ObjectId temporary = desk.gdi.createBrush({toPixel(GetSysColor(int(v - 1)))});
        bool done = fillRect(desk, toContext(dc), toRect(*rect), temporary);
        // The temporary brush is destroyed whether or not the fill worked, as nobody else holds
        // its id.
        desk.gdi.destroy(temporary);
        return done;
    }
    return fillRect(desk, toContext(dc), toRect(*rect), toObject(brush));
}

BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int length)
{
    if (text == nullptr || length < 0)
        return FALSE;
    // Byte by byte to code points, with no UTF-8 between; the storage is kept for the next.
    thread_local std::u32string codes;
    codes.resize(std::size_t(length));
    // The cast matters where char is signed: byte 0xE9 would otherwise arrive as -23 and not 233.
    for (std::size_t i = 0; i < codes.size(); ++i)
        codes[i] = ansiToUnicode(static_cast<unsigned char>(text[i]));
    return textOut(current(), toContext(dc), {x, y}, std::u32string_view(codes));
}

// Changes the context at once and returns the old colour, so that the caller can restore it.
// CLR_INVALID marks an unknown context.
COLORREF SetTextColor(HDC dc, COLORREF colour)
{
    DeviceContext* d = context(dc);
    if (d == nullptr)
        return CLR_INVALID;
    COLORREF previous = toColorRef(d->textColour);
    d->textColour = toPixel(colour);
    return previous;
}

COLORREF SetBkColor(HDC dc, COLORREF colour)
{
    DeviceContext* d = context(dc);
    if (d == nullptr)
        return CLR_INVALID;
    COLORREF previous = toColorRef(d->backgroundColour);
    d->backgroundColour = toPixel(colour);
    return previous;
}

int SetBkMode(HDC dc, int mode)
{
    DeviceContext* d = context(dc);
    // OPAQUE and TRANSPARENT are both non-zero, so 0 is free to mean failure. An unknown mode
    // leaves the context unchanged.
    if (d == nullptr || (mode != OPAQUE && mode != TRANSPARENT))
        return 0;
    int previous = d->opaqueBackground ? OPAQUE : TRANSPARENT;
    d->opaqueBackground = mode == OPAQUE;
    return previous;
}

UINT SetTextAlign(HDC dc, UINT align)
{
    DeviceContext* d = context(dc);
    if (d == nullptr)
        return UINT(-1);
    // The old flags are rebuilt from the three separate fields before any is overwritten. Passing
    // the result back later restores the same alignment.
    UINT previous = (d->updatePosition ? TA_UPDATECP : 0) |
                    (d->horizontal == HorizontalAlign::Right    ? TA_RIGHT
                     : d->horizontal == HorizontalAlign::Centre ? TA_CENTER
                                                                : TA_LEFT) |
                    (d->vertical == VerticalAlign::Bottom     ? TA_BOTTOM
                     : d->vertical == VerticalAlign::Baseline ? TA_BASELINE
                                                              : TA_TOP);
    d->updatePosition = (align & TA_UPDATECP) != 0;
    // TA_CENTER is 6 and contains the bit of TA_RIGHT, which is 2, so the masked value is compared
    // whole. A bit test for TA_RIGHT would also match centred text.
    UINT horizontal = align & TA_CENTER;
    d->horizontal = horizontal == TA_CENTER  ? HorizontalAlign::Centre
                    : horizontal == TA_RIGHT ? HorizontalAlign::Right
                                             : HorizontalAlign::Left;
    // The same overlap holds here: TA_BASELINE is 24 and TA_BOTTOM is 8. For an align of 30, the
    // masks give 6 and 24, so the text is centred on its baseline.
    UINT vertical = align & TA_BASELINE;
    d->vertical = vertical == TA_BASELINE ? VerticalAlign::Baseline
                  : vertical == TA_BOTTOM ? VerticalAlign::Bottom
                                          : VerticalAlign::Top;
    return previous;
}

// FillRect also draws its colours from here. An index not listed gets the same grey as the button
// face.
DWORD GetSysColor(int index)
{
    switch (index) {
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
    case COLOR_BTNFACE: return RGB(192, 192, 192);
    default: return RGB(192, 192, 192);
    }
}
