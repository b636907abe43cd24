#pragma once
// The dialogs the main window opens, and their templates. The dialogs' own files define them.

#include <span>

#include "desk/winapi/module.h"
#include "desk/winapi/windows.h"

namespace win32 {

// Dialog 112: the address of the chart's PersonList in the parameter.
INT_PTR CALLBACK personDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Dialog 109: the address of a scratch CalendarDate; ends with 1 on OK.
INT_PTR CALLBACK goToDateDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Dialog 111: no parameter.
INT_PTR CALLBACK aboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Dialog 113, modeless: a SearchLaunchRecord it owns from then on.
INT_PTR CALLBACK searchDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Templates 109, 111, 112 and 113 under their numbers, registered with the program's other
// resources.
std::span<const desk::DialogResource> dialogTemplates();

} // namespace win32
