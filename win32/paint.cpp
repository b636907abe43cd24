#include "win32/paint.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/cycles.h"
#include "desk/winapi/commctrl.h"
#include "win32/curve.h"
#include "win32/geometry.h"

namespace win32 {

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kGrey = RGB(200, 200, 200);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kZeroLine = RGB(0, 144, 178);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The one-half sign is byte 0xBD of the Windows ANSI code page.
constexpr char kPlusHalf[] = "+\xBD";
constexpr char kMinusHalf[] = "-\xBD";

using Pens = ChartState::LinePens;

// The chart's line pens, made by the first paint.
const Pens& linePens(ChartState& s)
{
    Pens& p = s.linePens;
    if (p.tickRed == nullptr) {
        p.tickRed = CreatePen(PS_SOLID, 1, kRed);
        p.tickGreen = CreatePen(PS_SOLID, 1, kGreen);
        p.tickYellow = CreatePen(PS_SOLID, 2, kYellow);
        p.gridRed = CreatePen(PS_DOT, 0, kRed);
        p.gridGrey = CreatePen(PS_DOT, 0, kGrey);
        p.gridYellow = CreatePen(PS_DOT, 0, kYellow);
        p.frame = CreatePen(PS_SOLID, 2, kWhite);
        p.bandEdge = CreatePen(PS_SOLID, 1, kWhite);
        p.zeroLine = CreatePen(PS_SOLID, 2, kZeroLine);
    }
    return p;
}

void releaseLinePens(ChartState& s)
{
    Pens& p = s.linePens;
    for (HPEN pen : {p.tickRed, p.tickGreen, p.tickYellow, p.gridRed, p.gridGrey, p.gridYellow,
                     p.frame, p.bandEdge, p.zeroLine})
        DeleteObject(pen);
    p = {};
}

void line(HDC dc, HPEN pen, int x0, int y0, int x1, int y1)
{
    SelectObject(dc, pen);
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
}

void text(HDC dc, int x, int y, const std::string& s)
{
    TextOut(dc, x, y, s.data(), int(s.size()));
}

void fillBlack(HDC dc, RECT r)
{
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

// The update rectangle black, but for what of it the left column and the legend fill when
// they are drawn: each pixel is filled once.
void fillOnce(HDC dc, const ChartGeometry& g, const RECT& r)
{
    RECT chart{std::max(r.left, LONG(g.leftColumnWidth)), r.top,
               std::min(r.right, LONG(g.legendLeft)), std::min(r.bottom, LONG(g.statusTop))};
    if (chart.left < chart.right && chart.top < chart.bottom)
        fillBlack(dc, chart);
    if (r.bottom > g.statusTop)
        fillBlack(dc, {r.left, std::max(r.top, LONG(g.statusTop)), r.right, r.bottom});
}

bool sameDay(core::CalendarDate a, core::CalendarDate b)
{
    return a.day == b.day && a.month == b.month && a.year == b.year;
}

void drawCalendarStrip(HDC dc, const ChartState& s, const ChartGeometry& g, const Pens& pens,
                       const RECT& r, core::CalendarDate firstDate)
{
    // A day's tick, numbers and grid line lie within these columns about its x. A day whose
    // columns miss the chart's part of the update rectangle leaves nothing to see: what it
    // would draw beside the chart, the left column and the legend paint over: the date steps
    // over the days left of the rectangle at once, and the days right of it are not looked at.
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    const int reachLeft = 4 * s.charWidth + 1;
    const int reachRight = 7 * int(tm.tmMaxCharWidth) + 1;
    int i = 0;
    while (i <= g.visibleDays + 2 && i * g.dayWidth + reachRight <= r.left)
        ++i;
    core::CalendarDate d = core::addDays(firstDate, i);
    for (; i <= g.visibleDays + 2; ++i, d = core::addDays(d, 1)) {
        int x = i * g.dayWidth;
        if (x - reachLeft >= r.right)
            break;
        bool current = sameDay(d, s.currentDate) && !s.animating;
        bool sunday = d.weekday == 7;
        COLORREF colour = current ? kYellow : sunday ? kRed : kGreen;
        int e = g.calendarTop + (sunday ? 21 : 20);

        line(dc,
             current  ? pens.tickYellow
             : sunday ? pens.tickRed
                      : pens.tickGreen,
             x, g.calendarTop, x, e);

        SetTextColor(dc, colour);
        char label[16];
        std::snprintf(label, sizeof label, "%d", d.day);
        text(dc, d.day < 10 ? x - s.charWidth / 2 : x - s.charWidth, e + 5, label);
        if (d.day == 1) {
            std::snprintf(label, sizeof label, "%02d/%d", d.month, d.year);
            text(dc, x - s.charWidth / 2 - 3 * s.charWidth, e + 26, label);
        }

        if (s.gridOn && i <= g.visibleDays)
            line(dc,
                 current  ? pens.gridYellow
                 : sunday ? pens.gridRed
                          : pens.gridGrey,
                 x, g.calendarTop, x, r.top);
    }
}

// Must follow the strip, whose labels can run into this column, and precede drawBands, which
// writes its own labels here.
void drawLeftColumn(HDC dc, const ChartGeometry& g, const Pens& pens)
{
    fillBlack(dc, {0, g.toolbarHeight, g.leftColumnWidth, g.statusTop});
    line(dc, pens.frame, g.leftColumnWidth - 1, g.toolbarHeight, g.leftColumnWidth - 1,
         g.statusTop);
    line(dc, pens.frame, 1, g.toolbarHeight, 1, g.statusTop);
}

void drawBands(HDC dc, const ChartState& s, const ChartGeometry& g, const Pens& pens, const RECT& r,
               bool labels)
{
    int h = g.bandHeight;
    for (int k = 0; k < 3; ++k) {
        int top = g.bandTop(k);
        line(dc, pens.bandEdge, 0, top, r.right, top);
        // A paint of the left column's first columns alone ends left of where these lines
        // begin: drawn from their start back to its end, their caps would touch the column's
        // frame, where no full paint puts them.
        if (r.left <= r.right) {
            line(dc, pens.zeroLine, r.left, top + h / 2, r.right, top + h / 2);
            if (s.gridOn) {
                line(dc, pens.gridGrey, r.left, top + h / 4, r.right, top + h / 4);
                line(dc, pens.gridGrey, r.left, top + (3 * h) / 4, r.right, top + (3 * h) / 4);
            }
        }
        if (!labels)
            continue;
        SetTextColor(dc, kGreen);
        SetTextAlign(dc, TA_RIGHT);
        int x = g.leftColumnWidth - 8;
        text(dc, x, top + h / 4 - 8, kPlusHalf);
        text(dc, x, top + h / 2 - 8, "0");
        text(dc, x, top + (3 * h) / 4 - 8, kMinusHalf);
        SetTextAlign(dc, TA_LEFT);
    }
}

// The pen of a person's curves and legend line, kept from paint to paint; none when it cannot
// be made.
HPEN curvePen(ChartState& s, const core::Person& p)
{
    HPEN& pen = s.curvePens[std::size_t(p.styleSlot)][std::size_t(p.colourSlot)];
    if (pen == nullptr) {
        core::RgbColour c = core::kCurveColours[std::size_t(p.colourSlot)].windows;
        pen = createCurvePen(RGB(c.red, c.green, c.blue),
                             core::kCurveStyles[std::size_t(p.styleSlot)].windowsPenStyle,
                             s.curveSize);
    }
    return pen;
}

// The kept pens of slots that nobody wears any more go, and all of them when the curve size
// is not theirs or `all` says so.
void dropCurvePens(ChartState& s, bool all = false)
{
    all = all || s.curvePenSize != s.curveSize;
    for (std::size_t style = 0; style < core::kCurveStyles.size(); ++style) {
        for (std::size_t colour = 0; colour < core::kCurveColours.size(); ++colour) {
            HPEN& pen = s.curvePens[style][colour];
            if (pen != nullptr && (all || s.slotUsage.counts[style][colour] == 0)) {
                DeleteObject(pen);
                pen = nullptr;
            }
        }
    }
    s.curvePenSize = s.curveSize;
}

void drawCurves(HDC dc, ChartState& s, const ChartGeometry& g, const RECT& r,
                core::CalendarDate firstDate)
{
    std::int32_t first = core::dayNumber(firstDate);
    for (const core::Person* p = s.people.first; p != nullptr; p = p->next) {
        std::int32_t days = first - core::dayNumber(p->birthDate);
        core::RgbColour c = core::kCurveColours[std::size_t(p->colourSlot)].windows;
        int style = core::kCurveStyles[std::size_t(p->styleSlot)].windowsPenStyle;
        HPEN pen = curvePen(s, *p);
        for (int k = 0; k < 3; ++k) {
            std::int32_t period = core::kCycles[std::size_t(k)].period;
            drawCycleCurve(dc, period * g.dayWidth, (days % period) * g.dayWidth,
                           RGB(c.red, c.green, c.blue), style, r.left, g.bandTop(k), r.right,
                           g.bandTop(k) + g.bandHeight, s.curveSize, &s.curveSamples[k], pen);
        }
    }
}

void drawLegend(HDC dc, ChartState& s, const ChartGeometry& g, const Pens& pens)
{
    fillBlack(dc, {g.legendLeft, g.toolbarHeight, g.clientWidth, g.statusTop});
    line(dc, pens.frame, g.legendLeft, g.toolbarHeight, g.legendLeft, g.statusTop);
    int y = g.toolbarHeight;
    for (const core::Person* p = s.people.first; p != nullptr; p = p->next) {
        y += s.charHeight;
        std::string initials = core::personInitials(p->name);
        if (initials.size() < 2)
            initials.resize(2, ' ');
        SetTextColor(dc, kYellow);
        text(dc, g.legendLeft + s.charWidth + 2, y, initials);

        y += s.charHeight / 2 - 1;
        if (HPEN pen = curvePen(s, *p)) {
            line(dc, pen, g.legendLeft + s.charWidth + 38, y, g.legendLeft + s.charWidth + 70, y);
            SelectObject(dc, GetStockObject(NULL_PEN));
        }
    }
}

} // namespace

void releasePens(ChartState& state)
{
    dropCurvePens(state, true);
    releaseLinePens(state);
}

LRESULT onPaint(HWND window)
{
    ChartState& s = chart();
    std::string today = core::todayText();
    SendMessage(s.statusBar, SB_SETTEXT, 1, reinterpret_cast<LPARAM>(today.c_str()));

    ChartGeometry g = chartGeometry(s);
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(window, &ps);
    RECT r = ps.rcPaint;
    if (r.top < g.toolbarHeight)
        r.top = g.toolbarHeight;
    fillOnce(dc, g, r);

    const Pens& pens = linePens(s);
    dropCurvePens(s);
    SetBkColor(dc, kBlack);

    s.currentDate = core::addDays(s.currentDate, s.pendingMove);
    s.pendingMove = 0;
    core::CalendarDate firstDate = core::addDays(s.currentDate, -g.daysBeforeCurrent());

    if (r.left < g.leftColumnWidth)
        r.left = g.leftColumnWidth;
    if (r.right > g.legendLeft)
        r.right = g.legendLeft;

    // The left column with its labels lies left of leftColumnWidth, and the legend from the
    // left column of its frame line on: a paint that reaches neither leaves them as they are,
    // as the strip of an animation tick does.
    const bool leftColumn = ps.rcPaint.left < g.leftColumnWidth;
    const bool legend = ps.rcPaint.right > g.legendLeft - 1;

    drawCalendarStrip(dc, s, g, pens, r, firstDate);
    if (leftColumn)
        drawLeftColumn(dc, g, pens);
    drawBands(dc, s, g, pens, r, leftColumn);
    line(dc, pens.frame, 1, g.calendarTop, r.right, g.calendarTop);
    line(dc, pens.frame, 1, g.statusTop - 1, r.right, g.statusTop - 1);
    drawCurves(dc, s, g, r, firstDate);
    if (legend)
        drawLegend(dc, s, g, pens);

    SelectObject(dc, GetStockObject(NULL_PEN));
    EndPaint(window, &ps);
    return 0;
}

} // namespace win32
