// The search dialog: one procedure, one record of dialog-wide values, and the walk that lists
// a result while the rest of the program keeps running.

#include "win32/search_dialog.h"

#include <array>
#include <string>

#include "core/allocation.h"
#include "desk/winapi/mmsystem.h"
#include "win32/chart_state.h"
#include "win32/dialogs.h"
#include "win32/resource_ids.h"
#include "win32/search_launch.h"

namespace win32 {

namespace {

// The criterion texts and their arrows, by cycle.
constexpr std::array<int, 3> kCriterionTexts{kSearchPhysicalText, kSearchEmotionalText,
                                             kSearchIntellectualText};
constexpr std::array<int, 3> kCriterionUpDowns{kSearchPhysicalUpDown, kSearchEmotionalUpDown,
                                               kSearchIntellectualUpDown};

// What a walk switches off so that nothing starts another search meanwhile: the person list,
// the start date with its arrows, the months, the range with its arrow, and Search.
constexpr int kFirstWalkLocked = kSearchPerson;
constexpr int kLastWalkLocked = kSearchButton;

// The program has at most one search dialog, so its values are kept once per run.
struct SearchDialogState {
    SearchLaunchRecord* launch = nullptr;
    core::SearchTable* table = nullptr;
    int lastSelected = 0;
    bool walking = false;
    // Close came while a walk was listing; the dialog closes once the walk has returned.
    bool closeRequested = false;
};

thread_local SearchDialogState tSearch;

void enableItem(HWND dialog, int id, bool on)
{
    EnableWindow(GetDlgItem(dialog, id), on ? TRUE : FALSE);
}

void enableGoToAndNext(HWND dialog, bool on)
{
    enableItem(dialog, kSearchGoTo, on);
    enableItem(dialog, kSearchNext, on);
}

void enableCriterionArrows(HWND dialog, bool on)
{
    for (int id : kCriterionUpDowns)
        enableItem(dialog, id, on);
}

// The selected entry of the person list, -1 when there is none.
int selectedEntry(HWND dialog)
{
    LRESULT index = SendDlgItemMessage(dialog, kSearchPerson, CB_GETCURSEL, 0, 0);
    return index == CB_ERR ? -1 : int(index);
}

bool isCommonRow(int entry)
{
    return entry == tSearch.table->count;
}

bool readUnsigned(HWND dialog, int id, UINT& value)
{
    BOOL ok = FALSE;
    value = GetDlgItemInt(dialog, id, &ok, FALSE);
    return ok != FALSE;
}

void showCriterion(HWND dialog, int cycle, core::SearchCriterion criterion)
{
    SendDlgItemMessage(dialog, kCriterionUpDowns[cycle], UDM_SETPOS, 0,
                       MAKELPARAM(WORD(criterion), 0));
    SetDlgItemText(dialog, kCriterionTexts[cycle],
                   core::kSearchCriterionTexts[std::size_t(criterion)]);
}

// An up-down that steps the field beside it within lower to upper, starting at position.
void attachArrows(HWND dialog, int upDown, int field, int lower, int upper, int position)
{
    SendDlgItemMessage(dialog, upDown, UDM_SETBUDDY,
                       reinterpret_cast<WPARAM>(GetDlgItem(dialog, field)), 0);
    SendDlgItemMessage(dialog, upDown, UDM_SETRANGE, 0, MAKELPARAM(WORD(upper), WORD(lower)));
    SendDlgItemMessage(dialog, upDown, UDM_SETPOS, 0, MAKELPARAM(WORD(position), 0));
}

void emptyResultList(HWND dialog)
{
    SendDlgItemMessage(dialog, kSearchResults, LB_RESETCONTENT, 0, 0);
    SetDlgItemText(dialog, kSearchCount, "");
    enableGoToAndNext(dialog, false);
}

void showDateCount(HWND dialog, int count)
{
    SetDlgItemText(dialog, kSearchCount, (std::to_string(count) + " dates").c_str());
}

// Gives back the table and the launch record; safe to repeat.
void releaseSearchState()
{
    core::releaseTable(tSearch.table);
    tSearch.table = nullptr;
    core::releaseRecord(tSearch.launch);
    tSearch.launch = nullptr;
}

void closeDialog(HWND dialog)
{
    releaseSearchState();
    DestroyWindow(dialog);
    chart().searchDialog = nullptr;
}

// Lets every waiting message through, as the main loop would. False when a Close command or
// the quit message is next: it stays waiting for whoever reads the queue after the walk.
bool pumpWaitingMessages()
{
    const ChartState& s = chart();
    MSG message;
    while (PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE)) {
        if (message.message == WM_QUIT ||
            (message.message == WM_COMMAND && LOWORD(message.wParam) == kSearchClose))
            return false;
        PeekMessage(&message, nullptr, 0, 0, PM_REMOVE);
        if (IsWindow(s.searchDialog) && IsDialogMessage(s.searchDialog, &message))
            continue;
        if (TranslateAccelerator(s.mainWindow, s.accelerators, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
    return true;
}

// The walk switches the animation off while it lists and back on afterwards.
bool pauseAnimation()
{
    std::int32_t& animating = *tSearch.launch->animation;
    if (!animating)
        return false;
    KillTimer(chart().mainWindow, kAnimationTimer);
    animating = 0;
    return true;
}

void resumeAnimation()
{
    // The flag says whether the timer runs, so it follows what SetTimer gave.
    bool running = SetTimer(chart().mainWindow, kAnimationTimer, kAnimationPeriod, nullptr) != 0;
    *tSearch.launch->animation = running ? 1 : 0;
}

void lockForWalk(HWND dialog, bool common, bool on)
{
    if (!common)
        enableCriterionArrows(dialog, on);
    for (int id = kFirstWalkLocked; id <= kLastWalkLocked; ++id)
        enableItem(dialog, id, on);
}

// Opening ---------------------------------------------------------------------------------

void listPeople(HWND dialog, const core::Person* first)
{
    int count = 0;
    for (const core::Person* person = first; person; person = person->next, ++count)
        SendDlgItemMessage(dialog, kSearchPerson, CB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(person->name));
    if (count > 1)
        SendDlgItemMessage(dialog, kSearchPerson, CB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(core::kCommonOfAllName));
}

INT_PTR onInitDialog(HWND dialog, SearchLaunchRecord* launch)
{
    tSearch = {.launch = launch};
    listPeople(dialog, launch->people);

    tSearch.table = core::buildSearchTable(core::PersonList{launch->people});
    if (tSearch.table == nullptr) {
        MessageBox(dialog, core::kSearchTableNoMemoryText, kChartClassName, MB_ICONERROR | MB_OK);
        // A dialog that ends while it opens was never created, so its creator keeps the
        // launch record it offered.
        tSearch.launch = nullptr;
        DestroyWindow(dialog);
        chart().searchDialog = nullptr;
        return FALSE;
    }

    if (tSearch.table->count > 0)
        SendDlgItemMessage(dialog, kSearchPerson, CB_SETCURSEL, 0, 0);
    tSearch.lastSelected = 0;
    PlaySound("ding.wav", nullptr, SND_FILENAME | SND_ASYNC | SND_NOWAIT);

    for (std::size_t cycle = 0; cycle < kCriterionUpDowns.size(); ++cycle) {
        attachArrows(dialog, kCriterionUpDowns[cycle], kCriterionTexts[cycle], 0, 4, 0);
        SetDlgItemText(dialog, kCriterionTexts[cycle], core::kSearchCriterionTexts[0]);
    }
    // The arrows write their positions into the fields, whose change notes set Search.
    const core::CalendarDate& current = *launch->date;
    attachArrows(dialog, kSearchMonthUpDown, kSearchMonth, 1, 12, current.month);
    attachArrows(dialog, kSearchDayUpDown, kSearchDay, 1, 31, current.day);
    attachArrows(dialog, kSearchRangeUpDown, kSearchRange, 0, 4, 3);
    SetDlgItemInt(dialog, kSearchYear, current.year, FALSE);
    SetDlgItemInt(dialog, kSearchMonths, 200, FALSE);

    SendDlgItemMessage(dialog, kSearchMonth, EM_LIMITTEXT, 2, 0);
    SendDlgItemMessage(dialog, kSearchDay, EM_LIMITTEXT, 2, 0);
    SendDlgItemMessage(dialog, kSearchYear, EM_LIMITTEXT, 4, 0);
    SendDlgItemMessage(dialog, kSearchMonths, EM_LIMITTEXT, 3, 0);

    enableGoToAndNext(dialog, false);
    return TRUE; // the dialog manager focuses the first tab stop, the person list
}

// Changes ---------------------------------------------------------------------------------

void onPersonSelected(HWND dialog)
{
    int entry = selectedEntry(dialog);
    if (entry < 0 || entry == tSearch.lastSelected)
        return;
    tSearch.lastSelected = entry;

    const core::SearchTable& table = *tSearch.table;
    bool common = isCommonRow(entry);
    enableCriterionArrows(dialog, !common);
    for (std::size_t cycle = 0; cycle < kCriterionUpDowns.size(); ++cycle) {
        if (common) {
            SendDlgItemMessage(dialog, kCriterionUpDowns[cycle], UDM_SETPOS, 0,
                               MAKELPARAM(WORD(core::SearchCriterion::NotQueried), 0));
            SetDlgItemText(dialog, kCriterionTexts[cycle], "");
        } else {
            showCriterion(dialog, int(cycle), table.entries[entry].criteria[cycle]);
        }
    }

    SendDlgItemMessage(dialog, kSearchResults, LB_RESETCONTENT, 0, 0);
    enableGoToAndNext(dialog, false);
    runResultWalk(dialog, table.entries[entry].result, table.startDate, common);
}

INT_PTR onCriterionStep(HWND dialog, HWND upDown, int position)
{
    int cycle = 0;
    while (cycle < 3 && GetDlgItem(dialog, kCriterionUpDowns[cycle]) != upDown)
        ++cycle;
    if (cycle == 3)
        return FALSE; // the date and range arrows: their fields report the change
    int entry = selectedEntry(dialog);
    if (entry < 0 || isCommonRow(entry))
        return TRUE;

    auto criterion = core::SearchCriterion(position);
    tSearch.table->entries[entry].criteria[cycle] = criterion;
    SetDlgItemText(dialog, kCriterionTexts[cycle],
                   core::kSearchCriterionTexts[std::size_t(criterion)]);
    emptyResultList(dialog);
    core::releasePersonResult(*tSearch.table, entry);
    return TRUE;
}

void onFieldChanged(HWND dialog)
{
    bool selected = selectedEntry(dialog) >= 0;
    UINT value = 0;
    bool numbers =
        readUnsigned(dialog, kSearchYear, value) && readUnsigned(dialog, kSearchMonths, value) &&
        readUnsigned(dialog, kSearchMonth, value) && readUnsigned(dialog, kSearchDay, value);
    enableItem(dialog, kSearchButton, selected && numbers);
    if (!selected)
        return;
    emptyResultList(dialog);
    core::releaseAllResults(*tSearch.table);
}

// Search ----------------------------------------------------------------------------------

// The typed start date, or a date no calendar has when a field holds more than its part of
// the record can.
core::CalendarDate typedDate(UINT month, UINT day, UINT year)
{
    if (month > 0xFF || day > 0xFF || year > 0xFFFF)
        return {};
    return {std::uint8_t(day), std::uint8_t(month), std::uint16_t(year), 0};
}

void searchOnePerson(HWND dialog, int entry, int range)
{
    UINT month = 0, day = 0, year = 0, months = 0;
    if (!readUnsigned(dialog, kSearchMonth, month) || !readUnsigned(dialog, kSearchDay, day) ||
        !readUnsigned(dialog, kSearchYear, year))
        return;
    core::CalendarDate start = typedDate(month, day, year);
    if (!core::validateDate(start)) {
        MessageBox(dialog, core::kInvalidDateText, core::kWrongDateCaption, MB_ICONERROR | MB_OK);
        return;
    }
    if (!readUnsigned(dialog, kSearchMonths, months))
        return;

    core::SearchTable& table = *tSearch.table;
    switch (core::searchPerson(table, entry, start, std::int16_t(months), range)) {
    case core::SearchOutcome::Done:
        runResultWalk(dialog, table.entries[entry].result, table.startDate, false);
        break;
    case core::SearchOutcome::StartBeforeBirth:
        MessageBox(dialog, core::kStartBeforeBirthText, core::kWrongDateCaption,
                   MB_ICONERROR | MB_OK);
        break;
    case core::SearchOutcome::OutOfMemory:
        MessageBox(dialog, core::kSearchNoMemoryText, core::kSearchNoMemoryCaption,
                   MB_ICONERROR | MB_OK);
        break;
    }
}

void onSearch(HWND dialog)
{
    int entry = selectedEntry(dialog);
    if (entry < 0 || tSearch.table->entries[entry].result.offsets != nullptr)
        return;
    UINT range = 0;
    if (!readUnsigned(dialog, kSearchRange, range))
        return;
    if (isCommonRow(entry)) {
        if (core::searchCommon(*tSearch.table, int(range)) == core::SearchOutcome::OutOfMemory) {
            MessageBox(dialog, core::kSearchNoMemoryText, core::kSearchNoMemoryCaption,
                       MB_ICONERROR | MB_OK);
            return;
        }
        runResultWalk(dialog, tSearch.table->entries[entry].result, tSearch.table->startDate, true);
    } else {
        searchOnePerson(dialog, entry, int(range));
    }
}

// Go To and Next --------------------------------------------------------------------------

void goToResult(HWND dialog, bool next)
{
    LRESULT line = SendDlgItemMessage(dialog, kSearchResults, LB_GETCURSEL, 0, 0);
    if (line == LB_ERR)
        return;
    if (next) {
        LRESULT count = SendDlgItemMessage(dialog, kSearchResults, LB_GETCOUNT, 0, 0);
        line = line + 1 < count ? line + 1 : 0;
        SendDlgItemMessage(dialog, kSearchResults, LB_SETCURSEL, WPARAM(line), 0);
    }

    // A result line is 15 characters, 16 for a five-digit year.
    char text[32];
    LRESULT length = SendDlgItemMessage(dialog, kSearchResults, LB_GETTEXTLEN, WPARAM(line), 0);
    if (length == LB_ERR || length >= LRESULT(sizeof text))
        return;
    if (SendDlgItemMessage(dialog, kSearchResults, LB_GETTEXT, WPARAM(line),
                           reinterpret_cast<LPARAM>(text)) == LB_ERR)
        return;

    *tSearch.launch->date = core::parseResultDate(text);
    InvalidateRect(chart().mainWindow, nullptr, TRUE);
}

// Close -----------------------------------------------------------------------------------

void onClose(HWND dialog)
{
    if (tSearch.walking)
        tSearch.closeRequested = true;
    else
        closeDialog(dialog);
}

void onDestroy(HWND dialog)
{
    // Gone with its owner while a walk lists: the walk gives everything back when it returns.
    if (tSearch.walking)
        tSearch.closeRequested = true;
    else
        releaseSearchState();
    if (chart().searchDialog == dialog)
        chart().searchDialog = nullptr;
}

INT_PTR onCommand(HWND dialog, int id, int code)
{
    switch (id) {
    case kSearchPerson:
        if (code == CBN_SELCHANGE)
            onPersonSelected(dialog);
        return TRUE;
    case kSearchMonth:
    case kSearchDay:
    case kSearchYear:
    case kSearchMonths:
    case kSearchRange:
        if (code == EN_CHANGE)
            onFieldChanged(dialog);
        return TRUE;
    case kSearchResults:
        if (code == LBN_DBLCLK)
            SendMessage(dialog, WM_COMMAND, MAKEWPARAM(kSearchGoTo, BN_CLICKED),
                        reinterpret_cast<LPARAM>(GetDlgItem(dialog, kSearchGoTo)));
        return TRUE;
    case kSearchButton: onSearch(dialog); return TRUE;
    case kSearchGoTo: goToResult(dialog, false); return TRUE;
    case kSearchNext: goToResult(dialog, true); return TRUE;
    case kSearchClose: onClose(dialog); return TRUE;
    case kSearchHelp:
        WinHelp(chart().mainWindow, kHelpFile, HELP_CONTEXT, kSearchDialogId);
        return TRUE;
    default: return FALSE;
    }
}

} // namespace

void runResultWalk(HWND dialog, core::DayOffsetList result, core::CalendarDate start, bool common)
{
    if (result.offsets == nullptr) {
        showDateCount(dialog, 0);
        enableGoToAndNext(dialog, false);
        return;
    }

    HWND list = GetDlgItem(dialog, kSearchResults);
    lockForWalk(dialog, common, false);
    // Switching off the control that had the focus leaves the keys nowhere; the list stays
    // live during the walk, so it takes them, and Esc still closes.
    if (GetFocus() == nullptr)
        SetFocus(list);
    bool wasAnimating = pauseAnimation();
    tSearch.walking = true;

    int listed = 0;
    for (std::uint16_t offset : core::offsetsOf(result)) {
        std::string line = core::formatResultDate(start, offset);
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
        SetDlgItemInt(dialog, kSearchCount, UINT(listed + 1), FALSE);
        if (!pumpWaitingMessages())
            break;
        ++listed;
        if (tSearch.closeRequested)
            break;
    }

    tSearch.walking = false;
    if (!IsWindow(dialog)) {
        // The owner went away meanwhile, taking the dialog and the animation with it.
        releaseSearchState();
        return;
    }
    lockForWalk(dialog, common, true);
    if (wasAnimating)
        resumeAnimation();
    showDateCount(dialog, listed);
    if (listed != 0) {
        SendMessage(list, LB_SETCURSEL, 0, 0);
        enableGoToAndNext(dialog, true);
        SetFocus(GetDlgItem(dialog, kSearchGoTo));
    } else {
        enableGoToAndNext(dialog, false);
    }
    if (tSearch.closeRequested)
        closeDialog(dialog);
}

INT_PTR CALLBACK searchDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        return onInitDialog(dialog, reinterpret_cast<SearchLaunchRecord*>(lParam));
    // Nothing here may act before the table exists, nor after it has gone.
    if (tSearch.table == nullptr)
        return FALSE;
    switch (message) {
    case WM_COMMAND: return onCommand(dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_VSCROLL:
        if (LOWORD(wParam) != SB_THUMBPOSITION)
            return FALSE;
        return onCriterionStep(dialog, reinterpret_cast<HWND>(lParam), SHORT(HIWORD(wParam)));
    case WM_DESTROY: onDestroy(dialog); return FALSE;
    default: return FALSE;
    }
}

} // namespace win32
