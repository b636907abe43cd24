#include "pm/commands.h"

#include <algorithm>

#include "core/allocation.h"

#include "pm/dialogs.h"
#include "pm/geometry.h"
#include "pm/resource_ids.h"
#include "pm/search_dialog.h"

namespace pm {

namespace {

int moveStep(int command)
{
    switch (command) {
    case kCmdDayForward: return 1;
    case kCmdDayBackward: return -1;
    case kCmdWeekForward: return 7;
    case kCmdWeekBackward: return -7;
    case kCmdMonthForward: return 30;
    case kCmdMonthBackward: return -30;
    case kCmdYearForward: return 365;
    case kCmdYearBackward: return -365;
    default: return 0;
    }
}

void repaintAll(HWND window)
{
    WinInvalidateRect(window, nullptr, FALSE);
}

// The chart's pixels move by whole days; the bottom 26 rows (the status text) and the
// margin's white lines stay where they are.
RECTL scrollArea(const ChartGeometry& g)
{
    return {LONG(1.5 * g.dayWidth + 1.0), 26, g.legendLeft, g.clientHeight};
}

// Repaints the column of the day at x, wide enough for a month label under it, inside the
// area that scrolls.
void repaintDayColumn(HWND window, const ChartState& s, const ChartGeometry& g, LONG x)
{
    LONG half = std::max<LONG>(g.dayWidth / 2, 4 * s.charWidth);
    RECTL area = scrollArea(g);
    RECTL column{std::max(x - half, area.xLeft), area.yBottom, std::min(x + half + 1, area.xRight),
                 area.yTop};
    if (column.xRight <= column.xLeft || column.yTop <= column.yBottom)
        return;
    WinInvalidateRect(window, &column, FALSE);
    WinUpdateWindow(window);
}

// Scrolls the picture by pendingMove days and paints what that uncovers; the paint applies
// the move. A move that would leave the years 1 to 9999 is dropped and changes nothing.
void moveChart(HWND window)
{
    ChartState& s = chart();
    if (s.pendingMove == 0)
        return;
    if (!core::withinTypedYears(core::dayNumber(s.currentDate) + s.pendingMove)) {
        s.pendingMove = 0;
        return;
    }
    s.lastStep = s.pendingMove;
    ChartGeometry g = chartGeometry(s);
    int move = s.pendingMove;
    RECTL area = scrollArea(g);
    WinScrollWindow(window, -g.dayWidth * move, 0, &area, &area, NULLHANDLE, nullptr,
                    SW_INVALIDATERGN);
    WinUpdateWindow(window);

    // The pixels that moved carry the old day's mark along: the old and the new current date
    // are painted again, unless the animation is on (it marks no day) or no paint ran.
    if (s.animating || s.pendingMove != 0)
        return;
    repaintDayColumn(window, s, g, g.currentDayX() - move * g.dayWidth);
    repaintDayColumn(window, s, g, g.currentDayX());
}

void toggleAnimation(HWND window)
{
    ChartState& s = chart();
    if (s.animating) {
        WinStopTimer(s.anchorBlock, window, kAnimationTimer);
        s.animating = 0;
    } else if (WinStartTimer(s.anchorBlock, window, kAnimationTimer, kAnimationPeriod) != 0) {
        s.animating = 1;
    } else {
        WinMessageBox(HWND_DESKTOP, window, "Too many clocks or timers", kClientClass, 0,
                      MB_OK | MB_WARNING);
        return;
    }
    // The current date's mark comes and goes with the animation.
    ChartGeometry g = chartGeometry(s);
    repaintDayColumn(window, s, g, g.currentDayX());
}

// The frame's menu window, which holds every sub-menu.
HWND menuWindow(HWND window)
{
    return WinWindowFromID(WinQueryWindow(window, QW_PARENT), FID_MENU);
}

void check(HWND menu, int item, bool on)
{
    WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(USHORT(item), TRUE),
               MPFROM2SHORT(MIA_CHECKED, on ? MIA_CHECKED : 0));
}

// The date the dialog gives back, weekday and all, becomes the current date.
void goToDate(HWND window)
{
    core::CalendarDate typed{};
    if (WinDlgBox(HWND_DESKTOP, window, goToDateDialogProc, NULLHANDLE, kGoToDateDialogId,
                  &typed) != DID_OK)
        return;
    chart().currentDate = typed;
    repaintAll(window);
}

// Focuses the search dialog while it is open; otherwise loads a new one with a block it owns
// from then on. A dialog that does not come up leaves the block here.
void openSearch(HWND window)
{
    ChartState& s = chart();
    if (s.searchOpen) {
        WinSetFocus(HWND_DESKTOP, s.searchDialog);
        return;
    }
    // The dialog may show a message while it comes up, and the chart stays live meanwhile:
    // a second command then waits for the first to finish.
    static thread_local bool loading = false;
    if (loading)
        return;
    auto* params = core::allocateRecord<SearchDialogParams>();
    if (params == nullptr) {
        WinMessageBox(HWND_DESKTOP, window, kSearchTableNoMemoryText, kClientClass, 0,
                      MB_OK | MB_WARNING);
        return;
    }
    *params = {kSearchDialogParamsSize, s.people.first, window, &s.currentDate, &s.searchOpen};
    loading = true;
    HWND dialog =
        WinLoadDlg(HWND_DESKTOP, window, searchDialogProc, NULLHANDLE, kSearchDialogId, params);
    loading = false;
    if (dialog == NULLHANDLE) {
        core::releaseRecord(params);
        return;
    }
    s.searchOpen = 1;
    s.searchDialog = dialog;
}

} // namespace

bool onCommand(HWND window, int command)
{
    ChartState& s = chart();
    switch (command) {
    case kCmdPerson:
        WinDlgBox(HWND_DESKTOP, window, personDialogProc, NULLHANDLE, kPersonDialogId, &s.people);
        repaintAll(window);
        return true;
    case kCmdGoToDate: goToDate(window); return true;
    case kCmdAbout:
        WinDlgBox(HWND_DESKTOP, window, aboutDialogProc, NULLHANDLE, kAboutDialogId, nullptr);
        return true;
    case kCmdSearch: openSearch(window); return true;
    case kCmdToday:
        s.currentDate = core::today();
        repaintAll(window);
        return true;
    case kCmdExit: WinSendMsg(window, WM_CLOSE, nullptr, nullptr); return true;
    case kCmdCurveMoving: toggleAnimation(window); return true;
    case kCmdGrid:
        s.gridOn = !s.gridOn;
        repaintAll(window);
        return true;
    default:
        // Moves, and commands the window does not know, take the move step and go on.
        s.pendingMove = std::int16_t(moveStep(command));
        moveChart(window);
        return false;
    }
}

bool onTimer(HWND window, int timer)
{
    if (timer != kAnimationTimer)
        return false;
    chart().pendingMove = chart().lastStep;
    moveChart(window);
    return true;
}

bool onInitMenu(HWND window, int menu)
{
    const ChartState& s = chart();
    switch (menu) {
    case kAnimationMenu: check(menuWindow(window), kCmdCurveMoving, s.animating != 0); return true;
    case kOptionMenu: check(menuWindow(window), kCmdGrid, s.gridOn != 0); return true;
    default: return false;
    }
}

} // namespace pm
