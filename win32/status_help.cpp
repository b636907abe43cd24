#include "win32/status_help.h"

#include <iterator>

#include "desk/winapi/commctrl.h"
#include "desk/winapi/vfw.h"
#include "win32/chart_state.h"
#include "win32/geometry.h"
#include "win32/resource_ids.h"
#include "win32/search_dialog.h"

namespace win32 {

namespace {

constexpr char kBlank[] = " ";
constexpr char kCalendarText[] =
    "Calendar: Sundays in red, current date in yellow. Click here to specify a date to go to.";
constexpr char kSearchText[] = "Click left mouse button here to launch Search ...";
constexpr char kAmplitudeText[] = "Amplitude of curves";
constexpr char kPeopleText[] = "Initials and related curve types. Click here to add/remove people.";
constexpr char kMovieText[] = "Movie corner";
constexpr const char* kBandTexts[] = {"Physical curves", "Emotional curves", "Intellectual curves"};

// The help contexts F1 refers to.
constexpr int kActionMenuHelp = 3001;
constexpr int kAnimationMenuHelp = 3002;
constexpr int kMoveMenuHelp = 3003;
constexpr int kOptionsMenuHelp = 3004;
constexpr int kHelpMenuHelp = 3005;
constexpr int kCriteriaFieldsHelp = 3006;
constexpr int kStartDateFieldsHelp = 3007;
constexpr int kCloseButtonHelp = 3008;

// Where the menu-help strings of sub-menus begin, by the menu that holds them.
constexpr UINT kMenuBarStrings = 20;
constexpr UINT kMoveStrings = 30;
constexpr UINT kOptionsStrings = 39;

// The toolbar's tooltips: the string that names each button's command.
struct Tooltip {
    int command;
    int string;
};
constexpr Tooltip kTooltips[] = {
    {kCmdPerson, 2},      {kCmdGoToDate, 3},      {kCmdSearch, 4}, {kCmdToday, 5},
    {kCmdCurveMoving, 6}, {kCmdGrid, 7},          {kCmdSize1, 8},  {kCmdSize2, 9},
    {kCmdSize3, 10},      {kCmdHelpContents, 11}, {kCmdAbout, 12},
};

// What the pointer finds at a point of the client area: the status text, and the shape it
// takes (none: the shape stays as it is).
struct PointerRegion {
    const char* text = kBlank;
    HCURSOR pointer = nullptr;
};

int movieHeight(HWND movie)
{
    RECT dest{};
    SendMessage(movie, MCIWNDM_GET_DEST, 0, reinterpret_cast<LPARAM>(&dest));
    return dest.bottom - dest.top;
}

// Every comparison is strict: a point on a dividing line belongs to no region it divides.
PointerRegion regionAt(const ChartState& s, const ChartGeometry& g, int x, int y)
{
    HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    if (x > g.leftColumnWidth && x < g.legendLeft - 1) {
        if (y > g.calendarTop && y < g.statusTop)
            return {kCalendarText, s.calendarPointer};
        // The lowest band reaches down to the strip, over the gap the division leaves.
        const int bottoms[3] = {g.bandTop(1), g.bandTop(2), g.calendarTop};
        for (int k = 0; k < 3; ++k)
            if (y > g.bandTop(k) && y < bottoms[k])
                return {kBandTexts[k], arrow};
        return {kBlank, arrow};
    }
    if (x < g.leftColumnWidth) {
        if (y > g.calendarTop)
            return {kSearchText, s.searchPointer};
        if (y < g.calendarTop)
            return {kAmplitudeText, arrow};
        return {};
    }
    if (x >= g.legendLeft) {
        if (s.movieWindow != nullptr && y > g.statusTop - movieHeight(s.movieWindow) - 6)
            return {kMovieText, nullptr};
        return {kPeopleText, s.peoplePointer};
    }
    return {};
}

// The click regions end at legendLeft, one pixel further right than the pointer's.
int clickCommand(const ChartGeometry& g, int x, int y)
{
    if (x > g.leftColumnWidth && x < g.legendLeft) {
        if (y < g.calendarTop)
            return kCmdCurveMoving;
        if (y > g.calendarTop)
            return kCmdGoToDate;
    }
    if (x > g.legendLeft)
        return kCmdPerson;
    if (x < g.leftColumnWidth && y > g.calendarTop)
        return kCmdSearch;
    return 0;
}

void setStatusText(const ChartState& s, const char* text)
{
    SendMessage(s.statusBar, SB_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

UINT menuNumber(HMENU menu)
{
    return UINT(reinterpret_cast<std::uintptr_t>(menu));
}

int menuHelpContext(HMENU bar, HMENU holding)
{
    if (holding == nullptr || bar == nullptr)
        return kNoHelpContext;
    HMENU move = GetSubMenu(bar, 1), options = GetSubMenu(bar, 3);
    const struct {
        HMENU menu;
        int context;
    } contexts[] = {
        {GetSubMenu(bar, 0), kActionMenuHelp},    {move, kMoveMenuHelp},
        {GetSubMenu(bar, 2), kAnimationMenuHelp}, {options, kOptionsMenuHelp},
        {GetSubMenu(bar, 4), kHelpMenuHelp},      {GetSubMenu(move, 0), kMoveMenuHelp},
        {GetSubMenu(move, 1), kMoveMenuHelp},     {GetSubMenu(move, 2), kMoveMenuHelp},
        {GetSubMenu(move, 3), kMoveMenuHelp},     {GetSubMenu(options, 1), kOptionsMenuHelp},
    };
    for (const auto& c : contexts)
        if (c.menu == holding)
            return c.context;
    return kNoHelpContext;
}

// The search dialog's fields by the control that has the focus.
int searchFieldContext(int control)
{
    switch (control) {
    case kSearchPhysicalText:
    case kSearchEmotionalText:
    case kSearchIntellectualText: return kCriteriaFieldsHelp;
    case kSearchMonth:
    case kSearchDay:
    case kSearchYear: return kStartDateFieldsHelp;
    case kSearchClose: return kCloseButtonHelp;
    case 0:
    case IDOK:
    case kSearchHelp: return kNoHelpContext;
    default: return control;
    }
}

// F1 in a dialog: what the dialog last opened is, and where in it the focus is.
int dialogHelpContext(int helpContext)
{
    switch (helpContext) {
    case kSearchDialogId: return searchFieldContext(int(GetWindowLong(GetFocus(), GWL_ID)));
    case kGoToDateDialogId:
    case kAboutDialogId:
    case kPersonDialogId: return helpContext;
    default: return kNoHelpContext;
    }
}

} // namespace

LRESULT onMouseMove(HWND window, int x, int y)
{
    const ChartState& s = chart();
    if (s.ownPointers && GetActiveWindow() != window) {
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
        return 0;
    }
    PointerRegion region = regionAt(s, chartGeometry(s), x, y);
    if (s.ownPointers && region.pointer != nullptr)
        SetCursor(region.pointer);
    setStatusText(s, region.text);
    return 0;
}

LRESULT onLeftButtonDown(HWND window, int x, int y)
{
    if (int command = clickCommand(chartGeometry(chart()), x, y))
        SendMessage(window, WM_COMMAND, WPARAM(command), 0);
    return 0;
}

// The answer names a string of this program by number, for the toolbar to load.
LRESULT onNotify(HWND, LPARAM details)
{
    auto* header = reinterpret_cast<NMHDR*>(details);
    if (header == nullptr || header->code != TTN_NEEDTEXT)
        return 0;
    for (const Tooltip& tip : kTooltips) {
        if (UINT_PTR(tip.command) == header->idFrom) {
            auto* request = reinterpret_cast<TOOLTIPTEXT*>(details);
            request->hinst = chart().instance;
            request->lpszText = MAKEINTRESOURCE(WORD(tip.string));
            break;
        }
    }
    return 0;
}

LRESULT onMenuSelect(HWND window, WPARAM item, LPARAM menu)
{
    ChartState& s = chart();
    HMENU bar = GetMenu(window), holding = reinterpret_cast<HMENU>(menu);
    s.helpContext = menuHelpContext(bar, holding);

    // The menus that hold sub-menus, each with where its sub-menus' strings begin, between
    // two empty pairs. A sub-menu is looked up from its holder's pair on.
    const UINT move = menuNumber(GetSubMenu(bar, 1)), options = menuNumber(GetSubMenu(bar, 3));
    UINT ids[] = {
        0, 0, menuNumber(bar), kMenuBarStrings, move, kMoveStrings, options, kOptionsStrings, 0, 0};
    UINT* list = ids;
    HMENU mainMenu = nullptr;
    UINT flags = HIWORD(item);
    if ((flags & MF_POPUP) && !(flags & MF_SYSMENU) && holding != nullptr) {
        for (std::size_t pair = 2; pair + 2 < std::size(ids); pair += 2) {
            if (ids[pair] == menuNumber(holding)) {
                list = &ids[pair];
                mainMenu = holding;
            }
        }
    }
    MenuHelp(WM_MENUSELECT, item, menu, mainMenu, s.instance, s.statusBar, list);
    return 0;
}

LRESULT onKillFocus(HWND)
{
    setStatusText(chart(), "Ready");
    return 0;
}

LRESULT onHelpRequest(HWND window, WPARAM fromMenu)
{
    const ChartState& s = chart();
    int context = fromMenu != 0 ? s.helpContext : dialogHelpContext(s.helpContext);
    if (context != kNoHelpContext)
        WinHelp(window, kHelpFile, HELP_CONTEXT, std::uintptr_t(context));
    return 0;
}

// F1 inside a menu or a dialog, where the accelerators do not act: the main window hears of
// it later through its queue. The key goes on as usual.
LRESULT CALLBACK helpFilterHook(int code, WPARAM, LPARAM lParam)
{
    const MSG* message = reinterpret_cast<const MSG*>(lParam);
    if ((code == MSGF_DIALOGBOX || code == MSGF_MENU) && message != nullptr &&
        message->message == WM_KEYDOWN && message->wParam == VK_F1)
        PostMessage(chart().mainWindow, kHelpRequestMessage, WPARAM(code), 0);
    return 0;
}

} // namespace win32
