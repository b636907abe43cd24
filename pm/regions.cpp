/*
 * Turns mouse positions in the chart window into a pointer shape, a band name in the status text,
 * or a command. Moves and clicks each work out the geometry afresh and test it against the same
 * margin, legend and strip edges, so a change to the regions in one must be matched in the other.
 * Rows count upwards from the client's bottom, which puts the calendar strip below the bands.
 */
#include "pm/regions.h"

#include <cstring>

#include "pm/geometry.h"
#include "pm/resource_ids.h"

namespace pm {

namespace {

// Each name is drawn over the one before with an opaque background: the trailing spaces wipe
// out the tail of a longer name.
constexpr char kBlank[] = "                        ";
constexpr char kPhysical[] = "Physical     ";
constexpr char kEmotional[] = "Emotional   ";
constexpr char kIntellectual[] = "Intellectual";

void arrow()
{
    // FALSE asks for the system's own pointer, not a copy the caller would have to destroy.
    WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE));
}

void showStatus(HWND window, const ChartGeometry& g, const char* status)
{
    HPS hps = WinGetPS(window);
    GpiSetColor(hps, CLR_YELLOW);
    GpiSetBackColor(hps, CLR_BLACK);
    // Overpaint makes the spaces in the text erase what was there.
    GpiSetBackMix(hps, BM_OVERPAINT);
    POINTL at{g.margin + 8, 8};
    GpiCharStringAt(hps, &at, LONG(std::strlen(status)), status);
    GpiSetBackMix(hps, BM_LEAVEALONE);
    WinReleasePS(hps);
}

// The band's name between the band edges; the edge rows themselves are blank.
const char* bandName(const ChartGeometry& g, int y)
{
    // With a strip of 20 and bands of 100, rows 20 to 118 are Intellectual, 120 to 218 Emotional
    // and 220 upwards Physical; 19, 119 and 219 are blank.
    const int s = g.stripHeight, f = g.bandHeight;
    if (s - 1 < y && y < f + s - 1)
        return kIntellectual;
    if (f + s - 1 < y && y < 2 * f + s - 1)
        return kEmotional;
    if (y > 2 * f + s - 1)
        return kPhysical;
    return kBlank;
}

} // namespace

MRESULT onMouseMove(HWND window, USHORT x, USHORT y)
{
    const ChartState& s = chart();
    // Without the focus no status is drawn, so a name wiped by onSetFocus does not come back.
    if (WinQueryFocus(HWND_DESKTOP) != window) {
        arrow();
        return MRFROMSHORT(TRUE);
    }
    ChartGeometry g = chartGeometry(s);
    const int m = g.margin, r = g.legendLeft, strip = g.stripHeight - 1;
    const char* status = kBlank;
    // On column m or r itself no branch applies: the pointer stays as it was and the status goes
    // blank.
    if (m < x && x < r) {
        if (y < strip) {
            WinSetPointer(HWND_DESKTOP, s.calendarPointer);
        } else {
            arrow();
            status = bandName(g, y);
        }
    } else if (x < m) {
        if (y < strip)
            WinSetPointer(HWND_DESKTOP, s.searchPointer);
        else if (y > strip)
            arrow();
    } else if (x > r) {
        WinSetPointer(HWND_DESKTOP, s.peoplePointer);
    }
    showStatus(window, g, status);
    return MRFROMSHORT(TRUE);
}

void onButton1Down(HWND window, int x, int y)
{
    ChartGeometry g = chartGeometry(chart());
    // Column m or r sends nothing, nor does the margin from row strip upwards.
    const int m = g.margin, r = g.legendLeft, strip = g.stripHeight - 1;
    int command = 0;
    if (m < x && x < r && y > strip)
        command = kCmdCurveMoving;
    else if (m < x && x < r && y < strip)
        command = kCmdGoToDate;
    else if (x > r)
        command = kCmdPerson;
    else if (x < m && y < strip)
        command = kCmdSearch;
    // The command runs to its end, a modal dialog included, before the click goes on.
    if (command != 0)
        WinSendMsg(window, WM_COMMAND, MPFROMSHORT(USHORT(command)), nullptr);
}

void onSetFocus(HWND window, bool gained)
{
    if (!gained) {
        const ChartState& s = chart();
        ChartGeometry g = chartGeometry(s);
        HPS hps = WinGetPS(window);
        // Left, bottom, right, top: the wipe starts five pixels left of where showStatus puts its
        // text.
        RECTL status{g.margin + 3, 0, 25 * s.charWidth, 20};
        WinFillRect(hps, &status, CLR_BLACK);
        WinReleasePS(hps);
    }
}

MRESULT onHelp(HWND window)
{
    WinMessageBox(HWND_DESKTOP, window, "Help has not yet been implemented.", kClientClass, 0,
                  MB_OK | MB_INFORMATION);
    return nullptr;
}

} // namespace pm
