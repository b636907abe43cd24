// Templates 100, 110, 200 and 300 in PM dialog units, each place the lower left corner counted
// from the lower left of the area inside the dialog's frame; a dialog's own place is its
// frame's lower left corner on the screen. `style` holds the frame's window and FS_ styles,
// `extendedStyle` its FCF_ frame controls. Texts as stored, "~" before a mnemonic.

#include "pm/dialogs.h"
#include "pm/resource_ids.h"
#include "pm/search_dialog.h"

namespace pm {

namespace {

using desk::DialogItemTemplate;

// Shared by the three dialogs that commands.cpp runs with WinDlgBox. The search dialog lists its
// own styles, with FS_BORDER in place of FS_DLGBORDER.
constexpr ULONG kFrame = WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS | FS_DLGBORDER;
constexpr ULONG kText = WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP;
constexpr ULONG kField = WS_VISIBLE | WS_TABSTOP | ES_AUTOSCROLL | ES_MARGIN;
// ES_AUTOTAB passes the focus to the next tab stop once a field holds as many characters as its
// text limit allows. Typing a date thus runs from month to day to year, provided the items stay in
// that order.
constexpr ULONG kDateField = kField | ES_AUTOTAB;
constexpr ULONG kButton = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// Each item gives class, text, id, x, y, width, height and style. Since y grows upwards, the
// labels at 43 stand above the fields at 30 and the buttons at 7. OK covers x 17 to 57 and Cancel
// starts at 64. The order of the items is also the order in which Tab visits those with
// WS_TABSTOP. goToDate takes the date only when the dialog ends with DID_OK.
constexpr DialogItemTemplate kGoToDateItems[] = {
    {WC_STATIC, "Month", -1, 11, 43, 26, 8, kText, 0},
    {WC_STATIC, "Day", -1, 49, 43, 17, 8, kText, 0},
    {WC_STATIC, "Year", -1, 85, 43, 21, 8, kText, 0},
    {WC_ENTRYFIELD, "", kGoToMonth, 17, 30, 14, 8, kDateField | WS_GROUP, 0},
    {WC_ENTRYFIELD, "", kGoToDay, 50, 30, 14, 8, kDateField, 0},
    {WC_ENTRYFIELD, "", kGoToYear, 83, 30, 25, 8, kDateField, 0},
    {WC_BUTTON, "OK", DID_OK, 17, 7, 40, 14, kButton | BS_DEFAULT, 0},
    {WC_BUTTON, "Cancel", DID_CANCEL, 64, 7, 40, 14, kButton, 0},
};

// Close is both DID_CANCEL and the default button, so PM's own handling of Esc and of Enter in a
// field leads to it, not to Add. The initials field is read-only and has no WS_TABSTOP, so Tab
// passes from the name to the month. LS_NOADJUSTPOS keeps the list at the height given here
// instead of trimming it to whole lines. The group box spans x 10 to 111 and y 31 to 124, which
// leaves both buttons and the list outside it.
constexpr DialogItemTemplate kPersonItems[] = {
    {WC_STATIC, "First        Last", -1, 20, 103, 61, 8, kText, 0},
    {WC_ENTRYFIELD, "", kPersonName, 22, 91, 76, 8, kField | WS_GROUP, 0},
    {WC_STATIC, "Initial", -1, 20, 76, 23, 8, kText, 0},
    {WC_ENTRYFIELD, "", kPersonInitials, 63, 74, 35, 8, WS_VISIBLE | ES_READONLY, 0},
    {WC_STATIC, "Date of Birth", -1, 20, 61, 54, 8, kText, 0},
    {WC_STATIC, "Month", -1, 20, 52, 26, 8, kText, 0},
    {WC_ENTRYFIELD, "", kPersonMonth, 22, 40, 14, 8, kDateField, 0},
    {WC_STATIC, "Day", -1, 50, 52, 17, 8, kText, 0},
    {WC_ENTRYFIELD, "", kPersonDay, 52, 40, 14, 8, kDateField, 0},
    {WC_STATIC, "Year", -1, 72, 52, 21, 8, kText, 0},
    {WC_ENTRYFIELD, "", kPersonYear, 74, 40, 24, 8, kDateField, 0},
    {WC_BUTTON, "~Add >>", kPersonAdd, 117, 81, 40, 14, kButton | WS_GROUP, 0},
    {WC_BUTTON, "R~emove", kPersonRemove, 117, 53, 40, 14, kButton, 0},
    {WC_STATIC, "Current People", -1, 163, 116, 63, 8, kText, 0},
    {WC_LISTBOX, "", kPersonList, 163, 31, 83, 80,
     WS_VISIBLE | WS_TABSTOP | LS_NOADJUSTPOS | LS_HORZSCROLL, 0},
    {WC_BUTTON, "Close", DID_CANCEL, 108, 8, 40, 14, kButton | BS_DEFAULT, 0},
    {WC_STATIC, "New Person", -1, 10, 31, 101, 93, WS_VISIBLE | SS_GROUPBOX, 0},
};

// An SS_ICON control reads its text as a resource number, so "#1" below means
// kApplicationPointerId.
constexpr ULONG kIcon = WS_VISIBLE | WS_GROUP | SS_ICON;
// DT_LEFT is zero in PM, so adding DT_CENTER to kText is enough to centre the line.
constexpr ULONG kAboutText = kText | DT_CENTER | WS_GROUP;

// Everything is laid out about the middle of the 183 units of width: the version text runs from 59
// to 124, centred on 91.5, and the icons begin and end 10 units inside the group box. A change of
// width needs a change of x to match.
constexpr DialogItemTemplate kAboutItems[] = {
    {WC_STATIC, "#1", -1, 20, 89, 20, 16, kIcon, 0},
    {WC_STATIC, "Wavelore v1.0", kAboutVersion, 59, 93, 65, 8, kAboutText, 0},
    {WC_STATIC, "#1", -1, 143, 89, 20, 16, kIcon, 0},
    {WC_STATIC, "An OS/2 PM Application for", kAboutPlatform, 35, 68, 112, 8, kAboutText, 0},
    {WC_STATIC, "Viewing and Querying Zidezevida", kAboutPurpose, 22, 57, 139, 8, kAboutText, 0},
    {WC_STATIC, "(C)", kAboutCreditFirst, 85, 41, 12, 8, kAboutText, 0},
    {WC_STATIC, "1995 - 1996", kAboutCreditSecond, 65, 30, 52, 8, kAboutText, 0},
    {WC_BUTTON, "OK", DID_OK, 71, 7, 40, 14, kButton | BS_DEFAULT, 0},
    {WC_STATIC, "", kAboutGroup, 10, 84, 163, 30, WS_VISIBLE | WS_GROUP | SS_GROUPBOX, 0},
};

constexpr desk::DialogTemplate kGoToDateTemplate{
    "Go to Date", "", 0, kFrame, FCF_TITLEBAR | FCF_SYSMENU, 131, 74, 121, 58, kGoToDateItems};
constexpr desk::DialogTemplate kPersonTemplate{"Add / Delete Persons",
                                               "",
                                               0,
                                               kFrame,
                                               FCF_TITLEBAR | FCF_SYSMENU,
                                               69,
                                               29,
                                               256,
                                               129,
                                               kPersonItems};
// No system menu: only OK, Enter and Esc end it.
constexpr desk::DialogTemplate kAboutTemplate{
    "Welcom to WAVELORE Version 1.0", "", 0, kFrame, FCF_TITLEBAR, 108, 42, 183, 116, kAboutItems};

// The read-only spins let the user step through the values they are given but not type; the
// numeric ones below also accept typed digits.
constexpr ULONG kReadOnlySpin = WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_READONLY;
constexpr ULONG kNumericSpin = WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY;
constexpr ULONG kGroup = WS_VISIBLE | SS_GROUPBOX;

// A combo box's height includes its drop-down list. This one reaches from y 153 to 205, so its
// entry field sits at the top, beside "Person: ", and the open list drops over the three spin
// buttons. The year and the number of months use kField without ES_AUTOTAB, so the focus stays
// there until the user moves it. The count is a static text like the labels, but has an id of its
// own by which it can be reached.
constexpr DialogItemTemplate kSearchItems[] = {
    {WC_STATIC, "Person: ", -1, 10, 196, 34, 8, kText, 0},
    {WC_STATIC, "Physical:", -1, 10, 183, 37, 8, kText, 0},
    {WC_STATIC, "Emotional:", -1, 10, 170, 43, 8, kText, 0},
    {WC_STATIC, "Intellectual:", -1, 10, 157, 49, 8, kText, 0},
    {WC_COMBOBOX, "", kSearchPerson, 54, 153, 79, 52,
     WS_VISIBLE | WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST, 0},
    {WC_SPINBUTTON, "", kSearchPhysical, 73, 181, 60, 12, kReadOnlySpin, 0},
    {WC_SPINBUTTON, "", kSearchEmotional, 73, 168, 60, 12, kReadOnlySpin, 0},
    {WC_SPINBUTTON, "", kSearchIntellectual, 73, 155, 60, 12, kReadOnlySpin, 0},
    {WC_STATIC, "Search Covers", -1, 10, 115, 60, 8, kText, 0},
    {WC_STATIC, "Start Date:", -1, 10, 128, 46, 8, kText, 0},
    {WC_STATIC, "Months", -1, 103, 115, 30, 8, kText, 0},
    {WC_STATIC, "Month", -1, 57, 138, 26, 8, kText, 0},
    {WC_STATIC, "Day", -1, 86, 138, 17, 8, kText, 0},
    {WC_STATIC, "Year", -1, 108, 138, 21, 8, kText, 0},
    {WC_SPINBUTTON, "", kSearchMonth, 59, 126, 23, 12, kNumericSpin, 0},
    {WC_SPINBUTTON, "", kSearchDay, 83, 126, 23, 12, kNumericSpin, 0},
    {WC_ENTRYFIELD, "", kSearchYear, 108, 128, 23, 8, kField, 0},
    {WC_ENTRYFIELD, "", kSearchMonths, 75, 115, 23, 8, kField, 0},
    {WC_STATIC, "Range of Hot Spot: \u00B1", -1, 10, 95, 86, 8, kText, 0},
    {WC_SPINBUTTON, "", kSearchRange, 96, 93, 17, 12, kReadOnlySpin, 0},
    {WC_STATIC, "Days", -1, 114, 95, 21, 8, kText, 0},
    {WC_STATIC, "Dates Found:", -1, 10, 79, 52, 8, kText, 0},
    {WC_STATIC, "", kSearchCount, 68, 79, 45, 8, kText, 0},
    {WC_LISTBOX, "", kSearchResults, 8, 4, 86, 78, WS_VISIBLE | WS_TABSTOP | LS_NOADJUSTPOS, 0},
    {WC_BUTTON, "~Search", kSearchButton, 102, 58, 38, 14, kButton | BS_DEFAULT | WS_GROUP, 0},
    {WC_BUTTON, "~Go To", kSearchGoTo, 102, 40, 38, 14, kButton, 0},
    {WC_BUTTON, "~Next", kSearchNext, 102, 22, 38, 14, kButton, 0},
    {WC_BUTTON, "~Close", DID_CANCEL, 102, 4, 38, 14, kButton, 0},
    {WC_STATIC, "", -1, 5, 109, 135, 43, kGroup, 0},
    {WC_STATIC, "", -1, 5, 150, 135, 62, kGroup, 0},
    {WC_STATIC, "", -1, 5, 91, 135, 20, kGroup, 0},
};

// Title bar only, a thin border; it stays where it is when its owner moves.
constexpr desk::DialogTemplate kSearchTemplate{"Search for Important Dates",
                                               "",
                                               0,
                                               WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS |
                                                   FS_BORDER | FS_NOMOVEWITHOWNER,
                                               FCF_TITLEBAR,
                                               326,
                                               -67,
                                               145,
                                               212,
                                               kSearchItems};

// Ties each number passed to WinDlgBox or WinLoadDlg to its template. A new dialog needs an entry
// here as well as a template of its own.
constexpr desk::DialogResource kTemplates[] = {
    {kGoToDateDialogId, &kGoToDateTemplate},
    {kAboutDialogId, &kAboutTemplate},
    {kPersonDialogId, &kPersonTemplate},
    {kSearchDialogId, &kSearchTemplate},
};

} // namespace

// The span points into a table with static storage, as do the template pointers in it, so a caller
// may keep it for as long as the program runs.
std::span<const desk::DialogResource> dialogTemplates()
{
    return kTemplates;
}

} // namespace pm
