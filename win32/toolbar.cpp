/*
 * Builds the chart toolbar from one constant table, whose entries pair a command with an image
 * slot in the bitmap handed to CreateToolbarEx.
 */
#include "win32/toolbar.h"

#include "desk/winapi/commctrl.h"
#include "win32/art/art.h"
#include "win32/resource_ids.h"

namespace win32 {

namespace {

constexpr TBBUTTON separator(int slot)
{
    return {slot, 0, 0, TBSTYLE_SEP, {}, 0, 0};
}
constexpr TBBUTTON button(int slot, int command, BYTE style, BYTE state = TBSTATE_ENABLED)
{
    // TBBUTTON takes state before style, the reverse of this helper's parameters.
    return {slot, command, state, style, {}, 0, 0};
}

// Grid and Size 2 start checked, as gridOn and curveSize do.
constexpr TBBUTTON kButtons[] = {
    separator(0),
    button(1, kCmdPerson, TBSTYLE_BUTTON),
    button(2, kCmdGoToDate, TBSTYLE_BUTTON),
    button(3, kCmdSearch, TBSTYLE_BUTTON),
    separator(4),
    separator(5),
    button(6, kCmdToday, TBSTYLE_BUTTON),
    button(7, kCmdCurveMoving, TBSTYLE_CHECK),
    separator(8),
    button(9, kCmdGrid, TBSTYLE_CHECK, TBSTATE_ENABLED | TBSTATE_CHECKED),
    button(10, kCmdSize1, TBSTYLE_CHECK),
    button(11, kCmdSize2, TBSTYLE_CHECK, TBSTATE_ENABLED | TBSTATE_CHECKED),
    button(12, kCmdSize3, TBSTYLE_CHECK),
    separator(13),
    button(14, kCmdHelpContents, TBSTYLE_BUTTON),
    button(15, kCmdAbout, TBSTYLE_BUTTON),
};
// Slots run 0 to 15 in table order, separators included, so adding an entry means raising the
// image count too.
static_assert(std::size(kButtons) == art::kToolbarImageCount);

} // namespace

HWND createChartToolbar(HWND parent, HINSTANCE instance)
{
    // Zero sizes select the control's default dimensions; the final structure size tells it which
    // TBBUTTON layout to read.
    return CreateToolbarEx(parent, WS_CHILD | WS_VISIBLE | WS_BORDER | TBSTYLE_TOOLTIPS, kToolbarId,
                           art::kToolbarImageCount, instance, art::kToolbarBitmapId, kButtons,
                           int(std::size(kButtons)), 0, 0, 0, 0, sizeof(TBBUTTON));
}

} // namespace win32
