// "Search for Important Dates" (dialog 300): the modeless dialog that lists the important dates
// of one person, or of everybody together, and moves the chart to a found date. One procedure,
// a few dialog-wide values, and the walk that lists a result while the program stays live.

#include <array>
#include <string>

#include "core/allocation.h"
#include "core/calendar.h"
#include "core/search.h"
#include "pm/dialogs.h"
#include "pm/resource_ids.h"
#include "pm/search_dialog.h"

namespace pm {

namespace {

constexpr std::array<int, 3> kCriteria{kSearchPhysical, kSearchEmotional, kSearchIntellectual};

// The program has at most one search dialog, so its values are kept once per run.
struct SearchDialogState {
    SearchDialogParams* params = nullptr;
    core::SearchTable* table = nullptr;
    bool walking = false;
    // Close came while a walk was listing; the dialog closes once the walk has returned.
    bool closeRequested = false;
};

thread_local SearchDialogState tSearch;

MRESULT send(HWND dialog, int id, ULONG message, MPARAM mp1 = nullptr, MPARAM mp2 = nullptr)
{
    return WinSendDlgItemMsg(dialog, ULONG(id), message, mp1, mp2);
}

void enable(HWND dialog, int id, bool on)
{
    WinEnableControl(dialog, ULONG(id), on ? TRUE : FALSE);
}

void enableGoToAndNext(HWND dialog, bool on)
{
    enable(dialog, kSearchGoTo, on);
    enable(dialog, kSearchNext, on);
}

void enableCriteria(HWND dialog, bool on)
{
    for (int id : kCriteria)
        enable(dialog, id, on);
}

void message(HWND dialog, const char* text, const char* caption, ULONG icon)
{
    WinMessageBox(HWND_DESKTOP, dialog, text, caption, 0, MB_OK | icon);
}

// The selected entry of the person box; -1 when none is.
int selectedEntry(HWND dialog)
{
    return SHORT(SHORT1FROMMR(
        send(dialog, kSearchPerson, LM_QUERYSELECTION, MPFROMSHORT(USHORT(LIT_FIRST)))));
}

bool isCommonRow(int entry)
{
    return entry == tSearch.table->count;
}

bool holdsNumber(HWND dialog, int id, USHORT& value)
{
    SHORT read = 0;
    if (!WinQueryDlgItemShort(dialog, ULONG(id), &read, FALSE))
        return false;
    value = USHORT(read);
    return true;
}

// A spin button's value, read without letting it change what it shows; false when its field
// holds no value.
bool spinValue(HWND dialog, int id, LONG& value)
{
    return send(dialog, id, SPBM_QUERYVALUE, MPFROMP(&value), MPFROM2SHORT(0, SPBQ_DONOTUPDATE)) !=
           nullptr;
}

void emptyResultList(HWND dialog)
{
    send(dialog, kSearchResults, LM_DELETEALL);
    WinSetDlgItemText(dialog, kSearchCount, " ");
    enableGoToAndNext(dialog, false);
}

// Gives back the table and the block the main window handed over; safe to repeat.
void releaseState()
{
    core::releaseTable(tSearch.table);
    tSearch.table = nullptr;
    core::releaseRecord(tSearch.params);
    tSearch.params = nullptr;
}

void closeDialog(HWND dialog)
{
    *tSearch.params->searchOpen = 0;
    releaseState();
    WinDestroyWindow(dialog);
}

// Lets every waiting message through, as the main loop would. False when a Close command or
// the quit message is next: it stays waiting for whoever reads the queue after the walk.
bool pumpWaitingMessages(HWND dialog)
{
    HAB hab = WinQueryAnchorBlock(dialog);
    QMSG q;
    while (WinPeekMsg(hab, &q, NULLHANDLE, 0, 0, PM_NOREMOVE)) {
        if (q.msg == WM_QUIT || (q.msg == WM_COMMAND && SHORT1FROMMP(q.mp1) == DID_CANCEL))
            return false;
        WinPeekMsg(hab, &q, NULLHANDLE, 0, 0, PM_REMOVE);
        WinDispatchMsg(hab, &q);
    }
    return true;
}

// What a walk switches off so that nothing starts another search or changes its inputs
// meanwhile: the person box, Search, the months, the start date and the range.
void lockForWalk(HWND dialog, bool common, bool on)
{
    if (!common)
        enableCriteria(dialog, on);
    for (int id = kSearchPerson; id <= kSearchRange; ++id)
        enable(dialog, id, on);
}

// Lists a result line by line, letting the program run after every line; the chart's
// animation goes on meanwhile. Nothing is selected afterwards.
void runResultWalk(HWND dialog, core::DayOffsetList result, core::CalendarDate start, bool common)
{
    int listed = 0;
    if (result.offsets != nullptr) {
        lockForWalk(dialog, common, false);
        tSearch.walking = true;
        for (std::uint16_t offset : core::offsetsOf(result)) {
            std::string line = core::formatResultDate(start, offset);
            send(dialog, kSearchResults, LM_INSERTITEM, MPFROMSHORT(USHORT(LIT_END)),
                 MPFROMP(line.c_str()));
            WinSetDlgItemText(dialog, kSearchCount, std::to_string(listed + 1).c_str());
            if (!pumpWaitingMessages(dialog))
                break;
            ++listed;
            if (tSearch.closeRequested)
                break;
        }
        tSearch.walking = false;
        if (!WinIsWindow(NULLHANDLE, dialog)) {
            // Gone with its owner while it listed: everything is given back now.
            releaseState();
            return;
        }
        lockForWalk(dialog, common, true);
    }
    WinSetDlgItemText(dialog, kSearchCount, (std::to_string(listed) + " dates").c_str());
    if (tSearch.closeRequested)
        closeDialog(dialog);
}

// Opening ---------------------------------------------------------------------------------

MRESULT onInit(HWND dialog, SearchDialogParams* params)
{
    tSearch = {.params = params};
    int count = 0;
    for (const core::Person* p = params->people; p != nullptr; p = p->next, ++count)
        send(dialog, kSearchPerson, LM_INSERTITEM, MPFROMSHORT(USHORT(LIT_END)), MPFROMP(p->name));
    if (count > 1)
        send(dialog, kSearchPerson, LM_INSERTITEM, MPFROMSHORT(USHORT(LIT_END)),
             MPFROMP(core::kCommonOfAllName));

    tSearch.table = core::buildSearchTable(core::PersonList{params->people});
    if (tSearch.table == nullptr) {
        message(dialog, kSearchTableNoMemoryText, kClientClass, MB_WARNING);
        // No dialog comes up, so the main window keeps the block it offered.
        tSearch.params = nullptr;
        WinDestroyWindow(dialog);
        return MRFROMSHORT(FALSE);
    }
    if (count > 0)
        send(dialog, kSearchPerson, LM_SELECTITEM, MPFROMSHORT(0), MPFROMSHORT(TRUE));

    // Value index and criterion coincide.
    std::array<const char*, 5> texts = core::kSearchCriterionTexts;
    for (int id : kCriteria)
        send(dialog, id, SPBM_SETARRAY, MPFROMP(texts.data()), MPFROMSHORT(USHORT(texts.size())));
    send(dialog, kSearchMonth, SPBM_SETLIMITS, MPFROMLONG(12), MPFROMLONG(1));
    send(dialog, kSearchDay, SPBM_SETLIMITS, MPFROMLONG(31), MPFROMLONG(1));
    send(dialog, kSearchRange, SPBM_SETLIMITS, MPFROMLONG(4), MPFROMLONG(0));
    send(dialog, kSearchRange, SPBM_SETCURRENTVALUE, MPFROMLONG(3));
    send(dialog, kSearchMonth, SPBM_SETTEXTLIMIT, MPFROMSHORT(2));
    send(dialog, kSearchDay, SPBM_SETTEXTLIMIT, MPFROMSHORT(2));
    send(dialog, kSearchYear, EM_SETTEXTLIMIT, MPFROMSHORT(4));
    send(dialog, kSearchMonths, EM_SETTEXTLIMIT, MPFROMSHORT(3));

    enable(dialog, kSearchButton, false);
    enableGoToAndNext(dialog, false);
    return MRFROMSHORT(FALSE);
}

// Changes ---------------------------------------------------------------------------------

void onPersonChanged(HWND dialog)
{
    int entry = selectedEntry(dialog);
    if (entry < 0)
        return;
    const core::SearchTable& table = *tSearch.table;
    bool common = isCommonRow(entry);
    // "Common of all" keeps the last values shown, switched off.
    enableCriteria(dialog, !common);
    if (!common)
        for (std::size_t cycle = 0; cycle < kCriteria.size(); ++cycle)
            send(dialog, kCriteria[cycle], SPBM_SETCURRENTVALUE,
                 MPFROMLONG(LONG(table.entries[entry].criteria[cycle])));
    send(dialog, kSearchResults, LM_DELETEALL);
    enableGoToAndNext(dialog, false);
    runResultWalk(dialog, table.entries[entry].result, table.startDate, common);
}

void onCriterionSpun(HWND dialog, std::size_t cycle)
{
    int entry = selectedEntry(dialog);
    if (entry < 0)
        return;
    LONG value = 0;
    spinValue(dialog, kCriteria[cycle], value);
    tSearch.table->entries[entry].criteria[cycle] = core::SearchCriterion(value);
    emptyResultList(dialog);
    core::releasePersonResult(*tSearch.table, entry);
}

// A change of the start date, the months or the range: every result goes.
void clearResults(HWND dialog)
{
    if (selectedEntry(dialog) < 0)
        return;
    emptyResultList(dialog);
    core::releaseAllResults(*tSearch.table);
}

void onYearOrMonthsChanged(HWND dialog)
{
    USHORT value = 0;
    bool ready = holdsNumber(dialog, kSearchYear, value) &&
                 holdsNumber(dialog, kSearchMonths, value) && selectedEntry(dialog) >= 0;
    enable(dialog, kSearchButton, ready);
    clearResults(dialog);
}

void onControl(HWND dialog, int id, USHORT code)
{
    switch (id) {
    case kSearchPerson:
        if (code == CBN_EFCHANGE)
            onPersonChanged(dialog);
        return;
    case kSearchPhysical:
    case kSearchEmotional:
    case kSearchIntellectual:
        if (code == SPBN_ENDSPIN)
            onCriterionSpun(dialog, std::size_t(id - kSearchPhysical));
        return;
    case kSearchYear:
    case kSearchMonths:
        if (code == EN_CHANGE)
            onYearOrMonthsChanged(dialog);
        return;
    case kSearchMonth:
    case kSearchDay:
        if (code == SPBN_ENDSPIN || code == SPBN_CHANGE || code == SPBN_UPARROW ||
            code == SPBN_DOWNARROW)
            clearResults(dialog);
        return;
    case kSearchRange:
        if (code == SPBN_ENDSPIN)
            clearResults(dialog);
        return;
    case kSearchResults: {
        if (code == LN_SELECT) {
            bool selected = SHORT1FROMMR(send(dialog, kSearchResults, LM_QUERYSELECTION,
                                              MPFROMSHORT(USHORT(LIT_FIRST)))) != USHORT(LIT_NONE);
            enableGoToAndNext(dialog, selected);
        } else if (code == LN_ENTER) {
            WinSendMsg(dialog, WM_COMMAND, MPFROMSHORT(kSearchGoTo),
                       MPFROM2SHORT(CMDSRC_OTHER, FALSE));
        }
        return;
    }
    default: return;
    }
}

// Search ----------------------------------------------------------------------------------

void searchOnePerson(HWND dialog, int entry, int range)
{
    LONG month = 0, day = 0;
    USHORT year = 0, months = 0;
    core::CalendarDate start{};
    // A month, day or year that gives no value is as wrong a date as one no calendar has.
    bool read = spinValue(dialog, kSearchMonth, month) && spinValue(dialog, kSearchDay, day) &&
                holdsNumber(dialog, kSearchYear, year);
    if (read)
        start = {std::uint8_t(day), std::uint8_t(month), year, 0};
    if (!read || !core::validateDate(start)) {
        message(dialog, core::kInvalidDateText, core::kWrongDateCaption, MB_ERROR);
        return;
    }
    if (!holdsNumber(dialog, kSearchMonths, months))
        return;
    core::SearchTable& table = *tSearch.table;
    switch (core::searchPerson(table, entry, start, std::int16_t(months), range)) {
    case core::SearchOutcome::Done:
        runResultWalk(dialog, table.entries[entry].result, table.startDate, false);
        break;
    case core::SearchOutcome::StartBeforeBirth:
        message(dialog, kSearchStartBeforeBirthText, core::kWrongDateCaption, MB_ERROR);
        break;
    case core::SearchOutcome::OutOfMemory:
        message(dialog, core::kSearchNoMemoryText, core::kSearchNoMemoryCaption, MB_WARNING);
        break;
    }
}

void onSearch(HWND dialog)
{
    int entry = selectedEntry(dialog);
    if (entry < 0 || tSearch.table->entries[entry].result.offsets != nullptr)
        return;
    LONG range = 0;
    spinValue(dialog, kSearchRange, range);
    if (isCommonRow(entry)) {
        // A merge short of memory would pass for a common result that finds no date.
        if (core::searchCommon(*tSearch.table, int(range)) == core::SearchOutcome::OutOfMemory) {
            message(dialog, core::kSearchNoMemoryText, core::kSearchNoMemoryCaption, MB_WARNING);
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
    SHORT line = SHORT(SHORT1FROMMR(
        send(dialog, kSearchResults, LM_QUERYSELECTION, MPFROMSHORT(USHORT(LIT_FIRST)))));
    if (next) {
        SHORT count = SHORT(SHORT1FROMMR(send(dialog, kSearchResults, LM_QUERYITEMCOUNT)));
        if (count <= 0)
            return;
        line = line == LIT_NONE || line + 1 >= count ? 0 : SHORT(line + 1);
        send(dialog, kSearchResults, LM_SELECTITEM, MPFROMSHORT(USHORT(line)), MPFROMSHORT(TRUE));
    } else if (line == LIT_NONE) {
        return;
    }
    // A result line is 15 characters, 16 for a five-digit year.
    char text[32];
    SHORT length = SHORT(SHORT1FROMMR(
        send(dialog, kSearchResults, LM_QUERYITEMTEXTLENGTH, MPFROMSHORT(USHORT(line)))));
    if (length <= 0 || length >= SHORT(sizeof text))
        return;
    if (SHORT1FROMMR(send(dialog, kSearchResults, LM_QUERYITEMTEXT,
                          MPFROM2SHORT(USHORT(line), USHORT(length + 1)), MPFROMP(text))) == 0)
        return;
    *tSearch.params->currentDate = core::parseResultDate(text);
    WinInvalidateRect(tSearch.params->client, nullptr, FALSE);
}

// Close -----------------------------------------------------------------------------------

void onClose(HWND dialog)
{
    if (tSearch.walking)
        tSearch.closeRequested = true;
    else
        closeDialog(dialog);
}

MRESULT onCommand(HWND dialog, int id)
{
    switch (id) {
    case kSearchButton: onSearch(dialog); return nullptr;
    case kSearchGoTo: goToResult(dialog, false); return nullptr;
    case kSearchNext: goToResult(dialog, true); return nullptr;
    case DID_CANCEL: onClose(dialog); return nullptr;
    default: return nullptr;
    }
}

// Destroyed by anything but Close (the program ending with the dialog open): the blocks go,
// and nothing is written into a main window that may be gone already.
void onDestroy()
{
    if (tSearch.walking)
        tSearch.closeRequested = true;
    else
        releaseState();
}

} // namespace

MRESULT EXPENTRY searchDialogProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (msg == WM_INITDLG)
        return onInit(dialog, static_cast<SearchDialogParams*>(PVOIDFROMMP(mp2)));
    // Nothing here may act before the table exists, nor after it has gone.
    if (tSearch.table != nullptr) {
        switch (msg) {
        case WM_CONTROL: onControl(dialog, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)); return nullptr;
        case WM_COMMAND: return onCommand(dialog, SHORT1FROMMP(mp1));
        case WM_DESTROY: onDestroy(); break;
        default: break;
        }
    }
    return WinDefDlgProc(dialog, msg, mp1, mp2);
}

} // namespace pm
