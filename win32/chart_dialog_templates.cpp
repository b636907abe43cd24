// The chart's three modal dialogs as their templates give them: controls in tab order, with
// class, id, text, rectangle (x, y, width, height in dialog units) and styles.

#include "win32/chart_dialog_templates.h"

#include "desk/winapi/windows.h"

namespace win32 {

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kLabel = kChild | SS_LEFT;
// ES_AUTOHSCROLL lets typed text run past the box; without it the edit refuses characters once the
// box is full.
constexpr DWORD kField = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kButton = kChild | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kDefaultButton = kChild | WS_TABSTOP | BS_DEFPUSHBUTTON;
// WS_SYSMENU is left out so that each template decides whether its title bar has a close button.
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | DS_MODALFRAME;

// WS_GROUP on the month edit and on OK splits the tab order into groups, so the arrow keys move
// between OK and Cancel without leaving that pair.
const desk::DialogItemTemplate kGoToItems[] = {
    {"STATIC", "Month", -1, 32, 9, 19, 8, kLabel, 0},
    {"STATIC", "Day", -1, 63, 9, 14, 8, kLabel, 0},
    {"STATIC", "Year", -1, 90, 9, 16, 8, kLabel, 0},
    {"EDIT", "", kGoToMonth, 31, 22, 23, 14, kField | WS_GROUP, 0},
    {"EDIT", "", kGoToDay, 59, 22, 23, 14, kField, 0},
    {"EDIT", "", kGoToYear, 87, 22, 23, 14, kField, 0},
    {"BUTTON", "OK", IDOK, 21, 46, 39, 14, kDefaultButton | WS_GROUP, 0},
    {"BUTTON", "Cancel", IDCANCEL, 82, 46, 39, 14, kButton, 0},
};

// In an SS_ICON control the text names an icon resource, so "#103" loads icon 103 and is not shown
// as words. The frame spans x 25 to 140 and y 12 to 43 and is hollow, so the icons and version
// lines inside it stay visible.
const desk::DialogItemTemplate kAboutItems[] = {
    {"BUTTON", "OK", IDOK, 61, 88, 45, 14, kDefaultButton | WS_GROUP, 0},
    {"STATIC", "", -1, 25, 12, 115, 31, kChild | SS_BLACKFRAME, 0},
    {"STATIC", "#103", -1, 35, 22, 18, 20, kChild | SS_ICON, 0},
    {"STATIC", "Wavelore V2.0", -1, 58, 19, 50, 8, kChild | SS_CENTER, 0},
    {"STATIC", "Wavelore 2.0", -1, 55, 29, 56, 8, kChild | SS_CENTER | SS_SUNKEN, 0},
    {"STATIC", "#103", -1, 118, 22, 18, 20, kChild | SS_ICON, 0},
    {"STATIC", "A 32-bit Windows Application for", -1, 34, 48, 98, 8, kChild | SS_CENTER, 0},
    {"STATIC", "Viewing and Querying Zidezevida", -1, 33, 58, 100, 8, kChild | SS_CENTER, 0},
    {"STATIC", "1996", -1, 64, 74, 38, 8, kChild | SS_CENTER, 0},
};

// LBS_SORT orders the list by text, so a row's index does not tell when a person was added.
// Initials is disabled and read-only, so its text can only come from the program. Close carries
// IDOK; Esc sends IDCANCEL although no control here has that id.
const desk::DialogItemTemplate kPersonItems[] = {
    {"BUTTON", "New Person", -1, 12, 15, 93, 114, kChild | BS_GROUPBOX, 0},
    {"STATIC", "First", -1, 22, 28, 14, 8, kLabel, 0},
    {"STATIC", "Last", -1, 61, 28, 14, 8, kLabel, 0},
    {"EDIT", "", kPersonName, 22, 40, 72, 14, kField | WS_GROUP, 0},
    {"STATIC", "Initials", -1, 22, 65, 20, 8, kLabel, 0},
    {"EDIT", "", kPersonInitials, 64, 65, 29, 12, kChild | ES_READONLY | WS_DISABLED, 0},
    {"STATIC", "Date of Birth:", -1, 22, 84, 39, 8, kLabel, 0},
    {"STATIC", "Month", -1, 22, 94, 19, 8, kLabel, 0},
    {"STATIC", "Day", -1, 47, 94, 14, 8, kLabel, 0},
    {"STATIC", "Year", -1, 72, 94, 16, 8, kLabel, 0},
    {"EDIT", "", kPersonMonth, 22, 105, 20, 14, kField, 0},
    {"EDIT", "", kPersonDay, 47, 105, 20, 14, kField, 0},
    {"EDIT", "", kPersonYear, 72, 105, 20, 14, kField, 0},
    {"BUTTON", "&Add >>", kPersonAdd, 112, 40, 40, 14, kButton | WS_GROUP, 0},
    {"BUTTON", "R&emove <<", kPersonRemove, 112, 68, 40, 14, kButton, 0},
    {"BUTTON", "Close", IDOK, 112, 96, 40, 14, kDefaultButton, 0},
    {"BUTTON", "Current People", -1, 159, 15, 92, 114, kChild | BS_GROUPBOX, 0},
    {"LISTBOX", "", kPersonList, 170, 29, 71, 90,
     kChild | WS_BORDER | WS_TABSTOP | WS_GROUP | WS_VSCROLL | LBS_SORT | LBS_NOTIFY, 0},
};

} // namespace

// DS_CENTER centres the dialog, so the zero x and y place nothing. The font matters for layout
// too: dialog units are fractions of its character size, so another font or size rescales every
// rectangle.
const desk::DialogTemplate kGoToDateDialogTemplate{
    "Go to date", "MS Sans Serif", 8, kModal | WS_SYSMENU | DS_CENTER, 0, 0, 0, 142,
    73,           kGoToItems};

// Placed from the owner's client area, without a system menu.
const desk::DialogTemplate kAboutDialogTemplate{"Welcom to WAVELORE Version 2.0",
                                                "Times New Roman",
                                                11,
                                                kModal,
                                                0,
                                                88,
                                                48,
                                                166,
                                                113,
                                                kAboutItems};

const desk::DialogTemplate kPersonDialogTemplate{
    "Add / Remove Person", "MS Sans Serif", 8, kModal | WS_SYSMENU | DS_CENTER, 0, 0, 0, 264, 145,
    kPersonItems};

} // namespace win32
