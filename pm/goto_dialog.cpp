// "Go to Date" (dialog 100): month, day and year are typed into the caller's date as they
// come; OK ends with DID_OK once the date is real, Cancel, Esc and Close with DID_CANCEL.

#include "core/calendar.h"
#include "pm/dialogs.h"

namespace pm {

namespace {

thread_local core::CalendarDate* typed = nullptr;

MRESULT onInit(HWND dialog, MPARAM mp2)
{
    typed = static_cast<core::CalendarDate*>(PVOIDFROMMP(mp2));
    WinSendDlgItemMsg(dialog, kGoToMonth, EM_SETTEXTLIMIT, MPFROMSHORT(2), nullptr);
    WinSendDlgItemMsg(dialog, kGoToDay, EM_SETTEXTLIMIT, MPFROMSHORT(2), nullptr);
    WinSendDlgItemMsg(dialog, kGoToYear, EM_SETTEXTLIMIT, MPFROMSHORT(4), nullptr);
    WinEnableControl(dialog, DID_OK, FALSE);
    return MRFROMSHORT(FALSE); // the focus to the first tab stop, the month
}

// OK is there exactly while all three fields hold numbers, which are then the caller's date.
void onFieldChange(HWND dialog)
{
    SHORT month = 0, day = 0, year = 0;
    bool all = WinQueryDlgItemShort(dialog, kGoToMonth, &month, FALSE) &&
               WinQueryDlgItemShort(dialog, kGoToDay, &day, FALSE) &&
               WinQueryDlgItemShort(dialog, kGoToYear, &year, FALSE);
    if (all && typed != nullptr) {
        typed->month = std::uint8_t(USHORT(month));
        typed->day = std::uint8_t(USHORT(day));
        typed->year = std::uint16_t(USHORT(year));
    }
    WinEnableControl(dialog, DID_OK, all ? TRUE : FALSE);
}

void onOk(HWND dialog)
{
    if (typed != nullptr && core::validateDate(*typed)) {
        WinDismissDlg(dialog, DID_OK);
        return;
    }
    WinMessageBox(HWND_DESKTOP, dialog, core::kInvalidDateText, core::kWrongDateCaption, 0,
                  MB_OK | MB_ERROR);
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, kGoToMonth));
}

} // namespace

MRESULT EXPENTRY goToDateDialogProc(HWND dialog, ULONG message, MPARAM mp1, MPARAM mp2)
{
    switch (message) {
    case WM_INITDLG: return onInit(dialog, mp2);
    case WM_CONTROL:
        switch (SHORT1FROMMP(mp1)) {
        case kGoToMonth:
        case kGoToDay:
        case kGoToYear:
            if (SHORT2FROMMP(mp1) == EN_CHANGE)
                onFieldChange(dialog);
            return nullptr;
        default: break;
        }
        break;
    case WM_COMMAND:
        switch (SHORT1FROMMP(mp1)) {
        case DID_OK: onOk(dialog); return nullptr;
        case DID_CANCEL: WinDismissDlg(dialog, DID_CANCEL); return nullptr;
        default: break;
        }
        break;
    default: break;
    }
    return WinDefDlgProc(dialog, message, mp1, mp2);
}

} // namespace pm
