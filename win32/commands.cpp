#include "win32/commands.h"

#include <algorithm>

#include "core/allocation.h"
#include "desk/winapi/commctrl.h"
#include "win32/chart_state.h"
#include "win32/dialogs.h"
#include "win32/geometry.h"
#include "win32/resource_ids.h"
#include "win32/search_launch.h"

namespace win32 {

namespace {

int moveStep(int command)
{
    switch (command) {
    case kCmdDayForward: return 1;
    case kCmdDayBackward: return -1;
    case kCmdMonthForward: return 30;
    case kCmdMonthBackward: return -30;
    case kCmdWeekForward: return 7;
    case kCmdWeekBackward: return -7;
    case kCmdYearForward: return 365;
    case kCmdYearBackward: return -365;
    default: return 0;
    }
}

void repaintAll(HWND window)
{
    InvalidateRect(window, nullptr, TRUE);
}

void checkButton(const ChartState& s, int command, bool on)
{
    SendMessage(s.toolbar, TB_CHECKBUTTON, WPARAM(command), MAKELPARAM(on ? TRUE : FALSE, 0));
}

// Repaints the column of the day that stands at x, from the top of the bands down to the
// strip, wide enough for a month label under it.
void repaintDayColumn(HWND window, const ChartGeometry& g, int x)
{
    int half = std::max(g.dayWidth / 2, 4 * chart().charWidth);
    RECT column{x - half, g.toolbarHeight, x + half + 1, g.statusTop - 2};
    // The dotted lines start their dots where the repaint starts: from a pixel of the same
    // parity as a full paint's, they come out as a full paint draws them.
    if ((column.left - g.leftColumnWidth) % 2 != 0)
        --column.left;
    if (column.right <= g.leftColumnWidth || column.left >= g.legendLeft - 1)
        return;
    InvalidateRect(window, &column, TRUE);
    UpdateWindow(window);
}

int currentDayX(const ChartGeometry& g)
{
    return g.daysBeforeCurrent() * g.dayWidth;
}

// Scrolls the picture by pendingMove days and paints what that uncovers; the paint applies
// the move. A move that would leave the years 1 to 9999 is dropped, and changes nothing.
void scrollChart(HWND window, bool moveCommand)
{
    ChartState& s = chart();
    if (s.pendingMove == 0)
        return;
    if (!core::withinTypedYears(core::dayNumber(s.currentDate) + s.pendingMove)) {
        s.pendingMove = 0;
        return;
    }
    if (moveCommand)
        s.lastStep = s.pendingMove;
    ChartGeometry g = chartGeometry(s);
    int move = s.pendingMove;
    RECT area{g.leftColumnWidth, g.toolbarHeight, g.legendLeft - 1, g.statusTop - 2};
    ScrollWindowEx(window, -(move * g.dayWidth), 0, &area, &area, nullptr, nullptr, SW_INVALIDATE);
    UpdateWindow(window);

    // The scrolled pixels carry the old mark along: put it right where it was and where it
    // is now, unless the animation is on (it marks no day) or no paint ran (minimised).
    if (s.animating || s.pendingMove != 0)
        return;
    repaintDayColumn(window, g, currentDayX(g) - move * g.dayWidth);
    repaintDayColumn(window, g, currentDayX(g));
}

void toggleAnimation(HWND window)
{
    ChartState& s = chart();
    if (s.animating) {
        KillTimer(window, kAnimationTimer);
        s.animating = 0;
    } else if (SetTimer(window, kAnimationTimer, kAnimationPeriod, nullptr) != 0) {
        s.animating = 1;
    } else {
        MessageBox(window, "Too many clocks or timers", kChartClassName, MB_ICONERROR | MB_OK);
    }
    checkButton(s, kCmdCurveMoving, s.animating != 0);
    // The current date's mark comes and goes with the animation.
    ChartGeometry g = chartGeometry(s);
    repaintDayColumn(window, g, currentDayX(g));
}

void openPersonDialog(HWND window)
{
    ChartState& s = chart();
    s.helpContext = kPersonDialogId;
    DialogBoxParam(s.instance, MAKEINTRESOURCE(kPersonDialogId), window, personDialogProc,
                   reinterpret_cast<LPARAM>(&s.people));
    repaintAll(window);
}

void openGoToDateDialog(HWND window)
{
    ChartState& s = chart();
    s.helpContext = kGoToDateDialogId;
    core::CalendarDate scratch{};
    if (DialogBoxParam(s.instance, MAKEINTRESOURCE(kGoToDateDialogId), window, goToDateDialogProc,
                       reinterpret_cast<LPARAM>(&scratch)) == 1) {
        s.currentDate = scratch;
        repaintAll(window);
    }
}

void openSearchDialog(HWND window)
{
    ChartState& s = chart();
    if (IsWindow(s.searchDialog))
        return;
    auto* launch = core::allocateRecord<SearchLaunchRecord>();
    if (launch == nullptr) {
        MessageBox(window, kSearchNoMemoryText, kChartClassName, MB_ICONERROR | MB_OK);
        return;
    }
    *launch = {s.people.first, &s.currentDate, &s.animating};
    s.helpContext = kSearchDialogId;
    s.searchDialog = CreateDialogParam(s.instance, MAKEINTRESOURCE(kSearchDialogId), window,
                                       searchDialogProc, reinterpret_cast<LPARAM>(launch));
    if (s.searchDialog == nullptr) {
        // No dialog took the block, so it is still ours to give back.
        core::releaseRecord(launch);
        return;
    }
    ShowWindow(s.searchDialog, SW_SHOW);
}

void setCurveSize(HWND window, int command)
{
    ChartState& s = chart();
    CheckMenuItem(GetMenu(window), UINT(kCmdSizeBase + s.curveSize), MF_BYCOMMAND | MF_UNCHECKED);
    checkButton(s, kCmdSizeBase + s.curveSize, false);
    s.curveSize = command - kCmdSizeBase;
    checkButton(s, command, true);
    repaintAll(window);
}

void howToUseHelp(HWND window)
{
    if (!WinHelp(window, nullptr, HELP_HELPONHELP, 0))
        MessageBox(GetFocus(), "Unable to activate help", "Wavelore", MB_ICONERROR | MB_OK);
}

} // namespace

LRESULT onCommand(HWND window, int command)
{
    ChartState& s = chart();
    switch (command) {
    case kCmdPerson: openPersonDialog(window); break;
    case kCmdGoToDate: openGoToDateDialog(window); break;
    case kCmdToday:
        s.currentDate = core::today();
        repaintAll(window);
        break;
    case kCmdSearch: openSearchDialog(window); break;
    case kCmdExit: SendMessage(window, WM_CLOSE, 0, 0); break;
    case kCmdDayForward:
    case kCmdDayBackward:
    case kCmdMonthForward:
    case kCmdMonthBackward:
    case kCmdWeekForward:
    case kCmdWeekBackward:
    case kCmdYearForward:
    case kCmdYearBackward:
        s.pendingMove = std::int16_t(moveStep(command));
        scrollChart(window, true);
        break;
    case kCmdCurveMoving: toggleAnimation(window); break;
    case kCmdGrid:
        s.gridOn = !s.gridOn;
        repaintAll(window);
        checkButton(s, kCmdGrid, s.gridOn != 0);
        break;
    case kCmdHelpContents:
    case kCmdSearchHelp: WinHelp(window, kHelpFile, HELP_FINDER, 0); break;
    case kCmdGeneralHelp:
    case kCmdKeysHelp: WinHelp(window, kHelpFile, HELP_CONTEXT, std::uintptr_t(command)); break;
    case kCmdHowToUseHelp: howToUseHelp(window); break;
    case kCmdAbout:
        s.helpContext = kAboutDialogId;
        DialogBoxParam(s.instance, MAKEINTRESOURCE(kAboutDialogId), window, aboutDialogProc, 0);
        break;
    case kCmdSize1:
    case kCmdSize2:
    case kCmdSize3: setCurveSize(window, command); break;
    default: break;
    }
    return 0;
}

LRESULT onTimer(HWND window, UINT_PTR timer)
{
    if (timer == kAnimationTimer) {
        chart().pendingMove = chart().lastStep;
        scrollChart(window, false);
    }
    return 0;
}

LRESULT onInitMenu(HMENU menu)
{
    const ChartState& s = chart();
    CheckMenuItem(menu, kCmdCurveMoving, MF_BYCOMMAND | (s.animating ? MF_CHECKED : MF_UNCHECKED));
    CheckMenuItem(menu, kCmdGrid, MF_BYCOMMAND | (s.gridOn ? MF_CHECKED : MF_UNCHECKED));
    CheckMenuItem(menu, UINT(kCmdSizeBase + s.curveSize), MF_BYCOMMAND | MF_CHECKED);
    return 0;
}

} // namespace win32
