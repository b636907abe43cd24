// GPI over a presentation space: one current colour and line type, the current position,
// lines and polylines that include both their ends, text on its baseline, and the font's
// measures.

#include <algorithm>
#include <cstring>
#include <vector>

#include "desk/desk.h"
#include "desk/drawing.h"
#include "desk/pmapi/codepage.h"
#include "desk/pmapi/palette.h"
#include "desk/pmapi/presentation_space.h"
#include "desk/raster/painter.h"

using namespace desk;
using namespace desk::pmapi;

namespace {

// Every line type without a case of its own, LINETYPE_DEFAULT and LINETYPE_SOLID included, comes
// out solid, so an unknown number still draws.
LineStyle lineStyle(LONG lineType)
{
    switch (lineType) {
    case LINETYPE_DOT: return LineStyle::Dot;
    case LINETYPE_SHORTDASH: return LineStyle::ShortDash;
    case LINETYPE_DASHDOT: return LineStyle::DashDot;
    case LINETYPE_DOUBLEDOT: return LineStyle::DoubleDot;
    case LINETYPE_LONGDASH: return LineStyle::LongDash;
    case LINETYPE_DASHDOUBLEDOT: return LineStyle::DashDotDot;
    case LINETYPE_INVISIBLE: return LineStyle::Null;
    default: return LineStyle::Solid;
    }
}

// Looked up by handle on each call, so a caller must test for null: the desk may have no object
// under the space's pen.
Pen* penOf(const PresentationSpace& ps)
{
    GdiObject* o = current().gdi.find(ps.pen);
    return o ? &o->pen : nullptr;
}

DeviceContext* contextOf(const PresentationSpace& ps)
{
    return current().contexts.find(ps.context);
}

// The text is counted and needs no terminator. A negative count is held at 0, since as a size_t it
// would become a huge length.
std::string textOf(PCCH text, LONG count)
{
    return fromPm({text, std::size_t(std::max<LONG>(0, count))});
}

} // namespace

// PM has one colour for lines and text alike, so it goes to the pen and to the context's text
// colour. Once the space is found the call succeeds, even if the pen or the context is not.
BOOL GpiSetColor(HPS hps, LONG colour)
{
    PresentationSpace* ps = findSpace(hps);
    if (ps == nullptr)
        return FALSE;
    ps->colour = colour;
    if (Pen* pen = penOf(*ps))
        pen->colour = pmColour(colour);
    if (DeviceContext* dc = contextOf(*ps))
        dc->textColour = pmColour(colour);
    return TRUE;
}

BOOL GpiSetBackColor(HPS hps, LONG colour)
{
    PresentationSpace* ps = findSpace(hps);
    DeviceContext* dc = ps ? contextOf(*ps) : nullptr;
    if (dc == nullptr)
        return FALSE;
    // Reached only when both space and context exist, because a missing space leaves dc null. The
    // space keeps PM's index, the context the colour it stands for.
    ps->backColour = colour;
    dc->backgroundColour = pmColour(colour);
    return TRUE;
}

BOOL GpiSetBackMix(HPS hps, LONG mix)
{
    PresentationSpace* ps = findSpace(hps);
    DeviceContext* dc = ps ? contextOf(*ps) : nullptr;
    if (dc == nullptr)
        return FALSE;
    ps->backMix = mix;
    // Only BM_OVERPAINT fills behind the text; BM_DEFAULT, BM_LEAVEALONE and other values leave
    // the background showing.
    dc->opaqueBackground = mix == BM_OVERPAINT;
    return TRUE;
}

BOOL GpiSetLineType(HPS hps, LONG lineType)
{
    PresentationSpace* ps = findSpace(hps);
    Pen* pen = ps ? penOf(*ps) : nullptr;
    if (pen == nullptr)
        return FALSE;
    ps->lineType = lineType;
    pen->style = lineStyle(lineType);
    return TRUE;
}

BOOL GpiMove(HPS hps, const POINTL* point)
{
    PresentationSpace* ps = findSpace(hps);
    if (ps == nullptr || point == nullptr)
        return FALSE;
    // The point names a pixel, so in a client area 100 high y = 0 becomes the desk's row 99.
    return moveTo(current(), ps->context, flipOf(*ps).toDesk(*point), nullptr) ? TRUE : FALSE;
}

LONG GpiLine(HPS hps, const POINTL* point)
{
    PresentationSpace* ps = findSpace(hps);
    if (ps == nullptr || point == nullptr)
        return GPI_ERROR;
    // No start is passed: the line begins at the context's current position, as left by GpiMove or
    // an earlier drawing call.
    return lineTo(current(), ps->context, flipOf(*ps).toDesk(*point)) ? GPI_OK : GPI_ERROR;
}

LONG GpiPolyLine(HPS hps, LONG count, const POINTL* points)
{
    PresentationSpace* ps = findSpace(hps);
    DeviceContext* dc = ps ? contextOf(*ps) : nullptr;
    if (dc == nullptr || count < 0 || (count > 0 && points == nullptr))
        return GPI_ERROR;
    // No points is a success that neither draws nor moves, and it is the one case in which
    // `points` may be null.
    if (count == 0)
        return GPI_OK;
    // From the current position through every point; a paint draws many curves one after
    // another, so the path reuses its storage.
    thread_local std::vector<Point> path;
    Flip flip = flipOf(*ps);
    // One slot more than the points, for the start: three points give four vertices. Resizing also
    // cuts off the tail of a longer earlier curve.
    path.resize(std::size_t(count) + 1);
    // The context keeps its position in desk coordinates already, so only the caller's points are
    // flipped.
    path[0] = dc->position;
    for (LONG i = 0; i < count; ++i)
        path[std::size_t(i) + 1] = flip.toDesk(points[i]);
    Desk& desk = current();
    bool drawn = polyline(desk, ps->context, path);
    // Leaves the position at the last point, so the next line or polyline carries on from there.
    // This happens even when the drawing failed.
    moveTo(desk, ps->context, path.back(), nullptr);
    return drawn ? GPI_OK : GPI_ERROR;
}

LONG GpiCharStringAt(HPS hps, const POINTL* point, LONG count, PCCH text)
{
    PresentationSpace* ps = findSpace(hps);
    if (ps == nullptr || point == nullptr || text == nullptr || count < 0)
        return GPI_ERROR;
    Desk& desk = current();
    std::string utf8 = textOf(text, count);
    // A baseline is an edge, not a pixel row: in a height of 100, y = 20 is edge 80, while pixel
    // row 20 is the desk's row 79. Hence the `at.y - 1` below, which turns the edge back into the
    // row the position is kept in.
    Point at{point->x, flipOf(*ps).edgeToDesk(point->y)};
    if (!textOut(desk, ps->context, at, utf8))
        return GPI_ERROR;
    // The current position moves on to where the next character would stand.
    moveTo(desk, ps->context, {at.x + textWidth(desk, ps->context, utf8), at.y - 1}, nullptr);
    return GPI_OK;
}

BOOL GpiQueryTextBox(HPS hps, LONG count, PCCH text, LONG points, PPOINTL box)
{
    PresentationSpace* ps = findSpace(hps);
    if (ps == nullptr || text == nullptr || count < 0 || points < 0 || (points > 0 && !box))
        return FALSE;
    Desk& desk = current();
    LONG width = textWidth(desk, ps->context, textOf(text, count));
    TextMetrics m = textMetrics(desk, ps->context);
    // Offsets from the start of the text on its baseline, y upwards, in the order of the TXTBOX_
    // indices. With ascent 12, descent 3 and width 40 they are (0,12), (0,-3), (40,12), (40,-3)
    // and (40,0).
    const POINTL corners[TXTBOX_COUNT] = {
        {0, m.ascent}, {0, -m.descent}, {width, m.ascent}, {width, -m.descent}, {width, 0},
    };
    // Writes no more than the caller has room for; beyond five, the caller's extra points stay as
    // they were.
    for (LONG i = 0; i < std::min(points, TXTBOX_COUNT); ++i)
        box[i] = corners[i];
    return TRUE;
}

BOOL GpiQueryFontMetrics(HPS hps, LONG size, PFONTMETRICS metrics)
{
    PresentationSpace* ps = findSpace(hps);
    if (ps == nullptr || metrics == nullptr || size <= 0)
        return FALSE;
    TextMetrics m = textMetrics(current(), ps->context);
    // Zeroed first, so the leadings, which are not set below, read as 0.
    FONTMETRICS fm{};
    std::strcpy(fm.szFamilyname, "System Proportional");
    std::strcpy(fm.szFacename, "System Proportional");
    fm.lEmHeight = m.height;
    // An estimate, half the ascent rounded down: 13 gives 6.
    fm.lXHeight = m.ascent / 2;
    fm.lMaxAscender = m.ascent;
    fm.lMaxDescender = m.descent;
    fm.lLowerCaseAscent = m.ascent;
    fm.lLowerCaseDescent = m.descent;
    fm.lAveCharWidth = m.averageWidth;
    fm.lMaxCharInc = m.maxWidth;
    fm.lEmInc = m.maxWidth;
    fm.lMaxBaselineExt = m.height;
    // A caller may ask for just the front of the structure: a size of 64 brings the two names and
    // nothing else. A larger size is cut to the structure's own.
    std::memcpy(metrics, &fm, std::min<std::size_t>(std::size_t(size), sizeof fm));
    return TRUE;
}
