// The About box (dialog 111): the program's name and version on light blue while the chimes
// play. The brush lives from opening to closing, and closing cuts the sound off.

#include "desk/winapi/mmsystem.h"
#include "win32/dialogs.h"

namespace win32 {

namespace {

constexpr COLORREF kSkyBlue = RGB(166, 202, 240);
HBRUSH skyBrush = nullptr;

void close(HWND dialog)
{
    PlaySound(nullptr, nullptr, 0);
    EndDialog(dialog, IDOK);
    DeleteObject(skyBrush);
    skyBrush = nullptr;
}

} // namespace

INT_PTR CALLBACK aboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        PlaySound("chimes.wav", nullptr, SND_FILENAME | SND_ASYNC | SND_NOWAIT | SND_NODEFAULT);
        skyBrush = CreateSolidBrush(kSkyBlue);
        return TRUE;
    case WM_CTLCOLORDLG: return reinterpret_cast<INT_PTR>(skyBrush);
    case WM_CTLCOLORSTATIC:
        SetBkColor(reinterpret_cast<HDC>(wParam), kSkyBlue);
        return reinterpret_cast<INT_PTR>(skyBrush);
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            close(dialog);
            return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}

} // namespace win32
