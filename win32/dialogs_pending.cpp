// Until the person, go-to-date and About dialogs are written: procedures that take nothing.
// Their own files replace each definition here as they come (delete it from this file then).

#include "win32/dialogs.h"

namespace win32 {

INT_PTR CALLBACK personDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }
INT_PTR CALLBACK goToDateDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }
INT_PTR CALLBACK aboutDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

} // namespace win32
