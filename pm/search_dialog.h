#pragma once
// "Search for Important Dates": the modeless dialog 300 of the PM program, its controls, and
// the block the main window hands it when it loads it. The dialog owns the block from then on
// and gives it back, with its own search table, when it goes.

#include <cstdint>

#include "core/calendar.h"
#include "core/people.h"
#include "desk/pmapi/os2.h"

namespace pm {

// The controls of template 300.
inline constexpr int kSearchPhysical = 301;
inline constexpr int kSearchEmotional = 302;
inline constexpr int kSearchIntellectual = 303;
inline constexpr int kSearchPerson = 304;
inline constexpr int kSearchButton = 305;
inline constexpr int kSearchMonths = 306;
inline constexpr int kSearchMonth = 307;
inline constexpr int kSearchDay = 308;
inline constexpr int kSearchYear = 309;
inline constexpr int kSearchRange = 310;
inline constexpr int kSearchCount = 311;
inline constexpr int kSearchResults = 312;
inline constexpr int kSearchGoTo = 313;
inline constexpr int kSearchNext = 314;

struct SearchDialogParams {
    std::uint16_t size;              // of this block: 16 on the platform it was made for
    core::Person* people;            // the list as it stood when the dialog was opened
    HWND client;                     // invalidated after Go To and Next
    core::CalendarDate* currentDate; // written by Go To and Next
    std::int32_t* searchOpen;        // cleared when the dialog closes
};
inline constexpr std::uint16_t kSearchDialogParamsSize = 16;

// What the dialog and its opener say when memory runs out for the block or the table, and
// when the start date lies before the birth.
inline constexpr char kSearchTableNoMemoryText[] = "Not memory to search for dates!";
inline constexpr char kSearchStartBeforeBirthText[] =
    "Start date is earlier than birthday, please try again.";

// Loaded modeless with WinLoadDlg: the desktop as parent, the client as owner, the
// SearchDialogParams as creation data.
MRESULT EXPENTRY searchDialogProc(HWND dialog, ULONG message, MPARAM mp1, MPARAM mp2);

} // namespace pm
