// "Welcom to WAVELORE Version 1.0" (dialog 110): OK, Enter and Esc end it with 1.

#include "pm/dialogs.h"

namespace pm {

MRESULT EXPENTRY aboutDialogProc(HWND dialog, ULONG message, MPARAM mp1, MPARAM mp2)
{
    if (message == WM_COMMAND && (SHORT1FROMMP(mp1) == DID_OK || SHORT1FROMMP(mp1) == DID_CANCEL)) {
        WinDismissDlg(dialog, 1);
        return nullptr;
    }
    return WinDefDlgProc(dialog, message, mp1, mp2);
}

} // namespace pm
