// Dialog template 113, "Search for Important Dates", in dialog units. The order of the
// controls is the tab order.

#include "win32/search_dialog.h"

namespace win32 {

namespace {

using desk::DialogItemTemplate;

// Marks group boxes and labels that the dialog code never looks up. The count beside "Dates
// found:" is a label too, but has an id because the walk rewrites its text.
constexpr int kNoId = -1;
constexpr std::uint32_t kChild = WS_CHILD | WS_VISIBLE;
// Without WS_TABSTOP the Tab key passes labels by.
constexpr std::uint32_t kLabel = kChild | SS_LEFT;
constexpr std::uint32_t kGroup = kChild | BS_GROUPBOX;
// Read-only stops typing, not SetDlgItemText or the arrows, so the range stays within the 0 to 4
// that its up-down is given. The tab stop still lets the field take the focus, which the F1 lookup
// goes by.
constexpr std::uint32_t kReadOnlyField =
    kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_READONLY;
// Letters can be typed here, as ES_NUMBER is not set; onFieldChanged then fails to read a number
// and switches Search off.
constexpr std::uint32_t kField = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// The criterion arrows leave their texts to the dialog; the others write numbers.
constexpr std::uint32_t kCriterionArrows = kChild | UDS_WRAP | UDS_ALIGNRIGHT | UDS_ARROWKEYS;
// UDS_SETBUDDYINT makes a step change the field's text, and that EN_CHANGE is what drops the old
// results. UDS_WRAP carries the month from 12 on to 1. No style picks the buddy, so attachArrows
// has to name it.
constexpr std::uint32_t kNumberArrows = kCriterionArrows | UDS_SETBUDDYINT;
// Search spells out its own style instead, since BS_DEFPUSHBUTTON makes Enter press it.
constexpr std::uint32_t kButton = kChild | WS_TABSTOP | BS_PUSHBUTTON;

// The person list is the first item with WS_TABSTOP, so it gets the opening focus. Each up-down
// starts where its field ends: month at 51, 13 wide, arrows at 64. The result list needs
// LBS_NOTIFY to report the double click that acts as Go To, and without LBS_SORT it keeps dates in
// the order the walk adds them. Close has the id of IDCANCEL, so Esc arrives as Close.
constexpr DialogItemTemplate kItems[] = {
    {"BUTTON", "", kNoId, 12, 4, 126, 87, kGroup},
    {"STATIC", "Person", kNoId, 18, 18, 23, 8, kLabel},
    {"STATIC", "Physical:", kNoId, 18, 35, 28, 8, kLabel},
    {"STATIC", "Emotional:", kNoId, 18, 53, 33, 8, kLabel},
    {"STATIC", "Intellectual:", kNoId, 18, 71, 34, 8, kLabel},
    {"COMBOBOX", "", kSearchPerson, 57, 16, 72, 72,
     kChild | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST},
    {"EDIT", "", kSearchPhysicalText, 57, 32, 61, 14, kReadOnlyField},
    {"EDIT", "", kSearchEmotionalText, 57, 50, 61, 14, kReadOnlyField},
    {"EDIT", "", kSearchIntellectualText, 57, 68, 61, 14, kReadOnlyField},
    {UPDOWN_CLASS, "", kSearchPhysicalUpDown, 118, 32, 11, 14, kCriterionArrows},
    {UPDOWN_CLASS, "", kSearchEmotionalUpDown, 118, 50, 11, 14, kCriterionArrows},
    {UPDOWN_CLASS, "", kSearchIntellectualUpDown, 118, 68, 11, 14, kCriterionArrows},
    {"BUTTON", "", kNoId, 12, 92, 126, 62, kGroup},
    {"STATIC", "Start Date", kNoId, 18, 115, 31, 8, kLabel},
    {"STATIC", "Search covers", kNoId, 18, 136, 45, 8, kLabel},
    {"STATIC", "Month", kNoId, 51, 101, 19, 8, kLabel},
    {"STATIC", "Day", kNoId, 79, 101, 14, 8, kLabel},
    {"STATIC", "Year", kNoId, 107, 101, 16, 8, kLabel},
    {"EDIT", "", kSearchMonth, 51, 112, 13, 14, kField},
    {UPDOWN_CLASS, "", kSearchMonthUpDown, 64, 112, 11, 14, kNumberArrows},
    {"EDIT", "", kSearchDay, 79, 112, 13, 14, kField},
    {UPDOWN_CLASS, "", kSearchDayUpDown, 92, 112, 11, 14, kNumberArrows},
    {"EDIT", "", kSearchYear, 107, 112, 22, 14, kField},
    {"EDIT", "", kSearchMonths, 72, 133, 24, 14, kField},
    {"STATIC", "months", kNoId, 106, 136, 23, 8, kLabel},
    {"BUTTON", "", kNoId, 12, 155, 126, 27, kGroup},
    // Four spaces before the sign, in code page 1252 as every template text.
    {"STATIC", "Range of Hot Spot:    \xB1", kNoId, 18, 167, 67, 8, kLabel},
    {"EDIT", "", kSearchRange, 86, 164, 12, 14, kReadOnlyField},
    {UPDOWN_CLASS, "", kSearchRangeUpDown, 98, 164, 11, 14, kNumberArrows},
    {"STATIC", "days", kNoId, 113, 167, 16, 8, kLabel},
    {"STATIC", "Dates found:", kNoId, 12, 188, 39, 8, kLabel},
    {"STATIC", "", kSearchCount, 52, 188, 36, 8, kLabel},
    {"LISTBOX", "", kSearchResults, 12, 199, 75, 84,
     kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY},
    {"BUTTON", "&Search", kSearchButton, 99, 200, 39, 14, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON},
    {"BUTTON", "&Go To", kSearchGoTo, 99, 217, 39, 14, kButton},
    {"BUTTON", "&Next", kSearchNext, 99, 234, 39, 14, kButton},
    {"BUTTON", "&Close", kSearchClose, 99, 251, 39, 14, kButton},
    {"BUTTON", "Help", kSearchHelp, 99, 268, 39, 14, kButton},
};

} // namespace

// A caption without a system menu, centred on the screen.
const desk::DialogTemplate kSearchDialogTemplate{
    .caption = "Search for Important Dates",
    .fontFace = "MS Sans Serif",
    .pointSize = 8,
    .style = WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_CENTER | DS_SETFONT,
    .width = 151,
    .height = 293,
    .items = kItems,
};

} // namespace win32
