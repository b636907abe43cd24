/*
 * Paints the whole chart from the record chart() returns, with a layout computed afresh for each
 * paint. onPaint first applies the pending move to the current date, then draws from back to
 * front: curves, calendar strip, margin, bands, legend. The order matters, because the margin and
 * the legend are filled over whatever the curves and the strip left there, while the band lines
 * and value labels must come after the margin's fill.
 */
#include "pm/paint.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/cycles.h"
#include "pm/curve.h"
#include "pm/geometry.h"

namespace pm {

namespace {

// Code page 437: 0xAB is one half.
constexpr char kPlusHalf[] = "+\xAB";
constexpr char kZero[] = " 0";
constexpr char kMinusHalf[] = "-\xAB";

void line(HPS hps, LONG x0, LONG y0, LONG x1, LONG y1)
{
    POINTL from{x0, y0}, to{x1, y1};
    GpiMove(hps, &from);
    GpiLine(hps, &to);
}

void text(HPS hps, LONG x, LONG y, const char* s)
{
    POINTL at{x, y};
    GpiCharStringAt(hps, &at, LONG(std::strlen(s)), s);
}

// WinFillRect leaves out the right column and the top row: a margin of 60 fills columns 0 to 59,
// and drawMargin's second line paints column 60.
void fill(HPS hps, LONG left, LONG bottom, LONG right, LONG top, LONG colour)
{
    RECTL r{left, bottom, right, top};
    WinFillRect(hps, &r, colour);
}

// The weekday is left out, since a Sunday may carry 0 or 7.
bool sameDay(core::CalendarDate a, core::CalendarDate b)
{
    return a.day == b.day && a.month == b.month && a.year == b.year;
}

// A date read from the clock carries 0 for Sunday.
bool isSunday(core::CalendarDate d)
{
    return d.weekday == 7 || d.weekday == 0;
}

// The phase is the age in days at column 0, reduced to one cycle, in pixels. With 100 days, a
// period of 23 and 10 pixels a day it is 8 * 10 = 80, so the curve crosses zero at x = 150, on day
// 115, after five full cycles. Before the birth date the remainder is negative and the sine simply
// runs on backwards.
void drawCurves(HPS hps, ChartState& s, const ChartGeometry& g, const RECTL& u,
                core::CalendarDate first)
{
    std::int32_t firstDay = core::dayNumber(first);
    for (const core::Person* p = s.people.first; p != nullptr; p = p->next) {
        std::int32_t d = firstDay - core::dayNumber(p->birthDate);
        LONG colour = core::kCurveColours[std::size_t(p->colourSlot)].pmColourIndex;
        LONG lineType = core::kCurveStyles[std::size_t(p->styleSlot)].pmLineType;
        for (int i = 0; i < 3; ++i) {
            std::int32_t period = core::kCycles[std::size_t(i)].period;
            std::int32_t top = g.bandTop(i);
            plotCurve(hps, period * g.dayWidth, (d % period) * g.dayWidth, colour, lineType,
                      u.xLeft, u.xRight, top - g.bandHeight + 2, top - 2, &s.curveSamples[i]);
        }
    }
}

void drawCalendarStrip(HPS hps, const ChartState& s, const ChartGeometry& g, const RECTL& u,
                       core::CalendarDate first)
{
    const std::int32_t strip = g.stripHeight;
    core::CalendarDate d = first;
    // Runs past the legend's edge, because the labels of days beyond it reach back into the chart;
    // drawLegend covers the rest.
    for (std::int32_t j = 0; j <= g.legendLeft / g.dayWidth + 2; ++j, d = core::addDays(d, 1)) {
        LONG x = g.dayWidth * j;
        bool sunday = isSunday(d);
        GpiSetColor(hps, sunday ? CLR_RED : CLR_GREEN);
        LONG tickEnd = strip - (sunday ? 18 : 17);
        line(hps, x, strip - 2, x, tickEnd);

        char label[16];
        std::snprintf(label, sizeof label, "%d", d.day);
        // Centres the number on its tick: with characters 8 wide and x = 100, two digits start at
        // 92 and one digit at 96.
        LONG labelX = d.day >= 10 ? x - s.charWidth : x - s.charWidth / 2;
        LONG baseline = tickEnd - 20;
        text(hps, labelX, baseline, label);
        if (d.day == 1) {
            std::snprintf(label, sizeof label, "%02d/%d", d.month, d.year);
            // Starts four characters left of the tick, the reach repaintDayColumn allows for when
            // it repaints a day.
            text(hps, LONG(labelX - 3.5 * s.charWidth), baseline - 20, label);
        }

        // A grid line in the margin or the legend is painted over by their fills.
        if (s.gridOn && x >= g.margin && x < g.legendLeft) {
            bool current = sameDay(d, s.currentDate) && !s.animating;
            GpiSetLineType(hps, current ? LINETYPE_LONGDASH : LINETYPE_SHORTDASH);
            GpiSetColor(hps, current ? CLR_YELLOW : sunday ? CLR_RED : CLR_PALEGRAY);
            line(hps, x, strip - 2, x, u.yTop);
            GpiSetLineType(hps, LINETYPE_DEFAULT);
        }
    }
}

void drawMargin(HPS hps, const ChartGeometry& g)
{
    fill(hps, 0, 0, g.margin, g.clientHeight, CLR_BLACK);
    GpiSetColor(hps, CLR_WHITE);
    line(hps, g.margin - 1, 0, g.margin - 1, g.clientHeight);
    line(hps, g.margin, 0, g.margin, g.clientHeight);
}

// A label whose text ends at x = right.
void rightAligned(HPS hps, LONG right, LONG baseline, const char* s)
{
    // TXTBOX_CONCAT is where a following character would start, so its x is the width of the text.
    POINTL box[TXTBOX_COUNT];
    GpiQueryTextBox(hps, LONG(std::strlen(s)), s, TXTBOX_COUNT, box);
    text(hps, right - box[TXTBOX_CONCAT].x, baseline, s);
}

void drawBands(HPS hps, const ChartState& s, const ChartGeometry& g, const RECTL& u)
{
    const std::int32_t q = g.bandHeight - 6;
    for (int i = 0; i < 3; ++i) {
        std::int32_t bottom = g.bandBottom(i);
        GpiSetColor(hps, CLR_WHITE);
        line(hps, 0, bottom - 1, u.xRight, bottom - 1);
        GpiSetColor(hps, CLR_DARKCYAN);
        std::int32_t zero = bottom + 2 + q / 2;
        line(hps, u.xLeft, zero, u.xRight, zero);
        if (s.gridOn) {
            GpiSetLineType(hps, LINETYPE_SHORTDASH);
            GpiSetColor(hps, CLR_PALEGRAY);
            line(hps, u.xLeft, bottom + 2 + q / 4, u.xRight, bottom + 2 + q / 4);
            line(hps, u.xLeft, bottom + 2 + (3 * q) / 4, u.xRight, bottom + 2 + (3 * q) / 4);
            GpiSetLineType(hps, LINETYPE_DEFAULT);
        }
        GpiSetColor(hps, CLR_GREEN);
        rightAligned(hps, g.margin - 4, bottom + q / 4 - 3, kMinusHalf);
        rightAligned(hps, g.margin - 4, bottom + q / 2 - 3, kZero);
        rightAligned(hps, g.margin - 4, bottom + (3 * q) / 4 - 3, kPlusHalf);
    }
}

void drawLegend(HPS hps, const ChartState& s, const ChartGeometry& g)
{
    fill(hps, g.legendLeft, 0, g.clientWidth, g.clientHeight, CLR_BLACK);
    GpiSetColor(hps, CLR_WHITE);
    line(hps, g.legendLeft, 0, g.legendLeft, g.clientHeight);
    line(hps, g.legendLeft + 1, 0, g.legendLeft + 1, g.clientHeight);
    LONG x = g.legendLeft + s.charWidth + 2;
    LONG y = g.clientHeight - 26;
    for (const core::Person* p = s.people.first; p != nullptr; p = p->next, y -= 20) {
        std::string initials = core::personInitials(p->name);
        // Pads or cuts to two characters.
        initials.resize(2, ' ');
        GpiSetColor(hps, CLR_YELLOW);
        text(hps, x, y, initials.c_str());
        GpiSetColor(hps, core::kCurveColours[std::size_t(p->colourSlot)].pmColourIndex);
        GpiSetLineType(hps, core::kCurveStyles[std::size_t(p->styleSlot)].pmLineType);
        line(hps, x + 38, y + 6, x + 70, y + 6);
        GpiSetLineType(hps, LINETYPE_DEFAULT);
    }
}

} // namespace

MRESULT onPaint(HWND window)
{
    ChartState& s = chart();
    ChartGeometry g = chartGeometry(s);
    RECTL u{};
    HPS hps = WinBeginPaint(window, NULLHANDLE, &u);
    // The margin and the legend fill themselves when they are drawn: each pixel is filled once.
    RECTL chart{std::max<LONG>(u.xLeft, g.margin), u.yBottom,
                std::min<LONG>(u.xRight, g.legendLeft), u.yTop};
    if (chart.xLeft < chart.xRight)
        WinFillRect(hps, &chart, CLR_BLACK);

    // The move is applied here and then cleared, so a further paint does not move the date again;
    // moveChart takes a value still set as a sign that no paint ran.
    s.currentDate = core::addDays(s.currentDate, s.pendingMove);
    // The offset is zero or negative: with the legend at 610 and 20 pixels a day it is -15, and
    // the current date stands at x = 300.
    core::CalendarDate first = core::addDays(s.currentDate, g.firstDayOffset());
    s.pendingMove = 0;

    // Keeps the curves between margin and legend; when nothing of that area needs painting, xRight
    // may fall below xLeft and plotCurve draws nothing.
    u.xLeft = std::max<LONG>(u.xLeft, g.margin);
    u.xRight = std::min<LONG>(u.xRight, g.legendLeft);

    drawCurves(hps, s, g, u, first);
    drawCalendarStrip(hps, s, g, u, first);
    drawMargin(hps, g);
    drawBands(hps, s, g, u);
    GpiSetColor(hps, CLR_WHITE);
    line(hps, 0, g.stripHeight - 2, u.xRight, g.stripHeight - 2);
    drawLegend(hps, s, g);

    GpiSetLineType(hps, LINETYPE_DEFAULT);
    WinEndPaint(hps);
    return nullptr;
}

} // namespace pm
