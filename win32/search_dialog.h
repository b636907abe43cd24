#pragma once
// "Search for Important Dates": the modeless dialog 113 that lists the important dates of one
// person, or of everybody together, and moves the chart to a found date. Its procedure is
// searchDialogProc (win32/dialogs.h); the main window opens it with a SearchLaunchRecord
// (win32/search_launch.h) that the dialog owns from then on.

#include "core/calendar.h"
#include "core/search.h"
#include "desk/winapi/module.h"
#include "desk/winapi/windows.h"

namespace win32 {

// The controls of template 113.
inline constexpr int kSearchPhysicalText = 1016;
inline constexpr int kSearchEmotionalText = 1017;
inline constexpr int kSearchIntellectualText = 1018;
inline constexpr int kSearchPhysicalUpDown = 1019;
inline constexpr int kSearchEmotionalUpDown = 1020;
inline constexpr int kSearchIntellectualUpDown = 1021;
inline constexpr int kSearchPerson = 1022;
inline constexpr int kSearchMonth = 1023;
inline constexpr int kSearchMonthUpDown = 1024;
inline constexpr int kSearchDay = 1025;
inline constexpr int kSearchDayUpDown = 1026;
inline constexpr int kSearchYear = 1027;
inline constexpr int kSearchMonths = 1028;
inline constexpr int kSearchRange = 1029;
inline constexpr int kSearchRangeUpDown = 1030;
inline constexpr int kSearchButton = 1031;
inline constexpr int kSearchResults = 1032;
inline constexpr int kSearchCount = 1033;
inline constexpr int kSearchGoTo = 1034;
inline constexpr int kSearchNext = 1035;
inline constexpr int kSearchClose = 2;
inline constexpr int kSearchHelp = 1038;

// Template 113, in dialog units.
extern const desk::DialogTemplate kSearchDialogTemplate;

// Lists a result line by line into the result list, letting every waiting message through
// after each line so that the program stays live, and leaves the controls as the result asks:
// Go To and Next usable after a walk that listed something. `common` says the row is
// "Common of all", whose criterion arrows stay off.
void runResultWalk(HWND dialog, core::DayOffsetList result, core::CalendarDate start, bool common);

} // namespace win32
