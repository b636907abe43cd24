// "Go to date" (dialog 109): month, day and year are typed into the opener's scratch date;
// OK ends with 1 once the date is real, Cancel with 2.

#include "core/calendar.h"
#include "desk/winapi/mmsystem.h"
#include "win32/chart_dialog_templates.h"
#include "win32/dialogs.h"

namespace win32 {

namespace {

// The opener's date, borrowed from WM_INITDIALOG on. There is one pointer for the procedure, so a
// second dialog opened meanwhile would redirect the first.
core::CalendarDate* typed = nullptr;

BOOL onInit(HWND dialog, LPARAM param)
{
    typed = reinterpret_cast<core::CalendarDate*>(param);
    // These limits keep the casts in onFieldChange exact: 99 fits a uint8_t and 9999 a uint16_t.
    SendDlgItemMessage(dialog, kGoToMonth, EM_LIMITTEXT, 2, 0);
    SendDlgItemMessage(dialog, kGoToDay, EM_LIMITTEXT, 2, 0);
    SendDlgItemMessage(dialog, kGoToYear, EM_LIMITTEXT, 4, 0);
    EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
    PlaySound("ding.wav", nullptr, SND_FILENAME | SND_ASYNC | SND_NOWAIT);
    return TRUE; // the focus to the month field
}

// Reads all three fields on each edit, so the opener's date holds half-typed values too. An empty
// field reads as 0, and Cancel leaves what was stored.
void onFieldChange(HWND dialog, int id)
{
    BOOL month = FALSE, day = FALSE, year = FALSE;
    UINT m = GetDlgItemInt(dialog, kGoToMonth, &month, FALSE);
    UINT d = GetDlgItemInt(dialog, kGoToDay, &day, FALSE);
    UINT y = GetDlgItemInt(dialog, kGoToYear, &year, FALSE);
    if (typed != nullptr) {
        typed->month = std::uint8_t(m);
        typed->day = std::uint8_t(d);
        typed->year = std::uint16_t(y);
    }
    // Two digits fill the field; id + 1 relies on the ids running month, day, year.
    if ((id == kGoToMonth || id == kGoToDay) && GetWindowTextLength(GetDlgItem(dialog, id)) == 2)
        SetFocus(GetDlgItem(dialog, id + 1));
    // Any number will do here: 13/45/2000 turns OK on and is left for onOk to judge.
    EnableWindow(GetDlgItem(dialog, IDOK), month && day && year);
}

// Judges the date onFieldChange stored, not the fields themselves; a refused date keeps the dialog
// open.
void onOk(HWND dialog)
{
    if (typed != nullptr && core::validateDate(*typed)) {
        EndDialog(dialog, IDOK);
        return;
    }
    MessageBox(dialog, core::kInvalidDateText, core::kWrongDateCaption, MB_ICONERROR | MB_OK);
    SetFocus(GetDlgItem(dialog, kGoToMonth));
}

} // namespace

INT_PTR CALLBACK goToDateDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: return onInit(dialog, lParam);
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case kGoToMonth:
        case kGoToDay:
        case kGoToYear:
            if (HIWORD(wParam) == EN_CHANGE)
                onFieldChange(dialog, LOWORD(wParam));
            return TRUE;
        case IDOK: onOk(dialog); return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        default: return FALSE;
        }
    default: return FALSE;
    }
}

} // namespace win32
