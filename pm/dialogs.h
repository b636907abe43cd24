#pragma once
// The dialogs the main window opens, their templates and the numbers of their controls. The
// dialogs' own files define the procedures; each runs in WinDlgBox with the desktop as parent
// and the client as owner.

#include <span>

#include "desk/pmapi/os2.h"
#include "desk/pmapi/program.h"

namespace pm {

// Dialog 100, go to date: the month, day and year fields.
inline constexpr int kGoToMonth = 101;
inline constexpr int kGoToDay = 102;
inline constexpr int kGoToYear = 103;

// Dialog 110, About: its texts.
inline constexpr int kAboutGroup = 101;
inline constexpr int kAboutVersion = 102;
inline constexpr int kAboutPlatform = 104;
inline constexpr int kAboutPurpose = 105;
inline constexpr int kAboutCreditFirst = 106;
inline constexpr int kAboutCreditSecond = 107;

// Dialog 200, persons.
inline constexpr int kPersonName = 201;
inline constexpr int kPersonMonth = 202;
inline constexpr int kPersonDay = 203;
inline constexpr int kPersonYear = 204;
inline constexpr int kPersonAdd = 205;
inline constexpr int kPersonRemove = 206;
inline constexpr int kPersonList = 207;
inline constexpr int kPersonInitials = 208;

// Dialog 100: the address of a CalendarDate to fill; DID_OK once it holds a real date with
// its weekday, DID_CANCEL otherwise.
MRESULT EXPENTRY goToDateDialogProc(HWND dialog, ULONG message, MPARAM mp1, MPARAM mp2);
// Dialog 200: the address of the chart's PersonList, edited in place; always 2.
MRESULT EXPENTRY personDialogProc(HWND dialog, ULONG message, MPARAM mp1, MPARAM mp2);
// Dialog 110: no parameter; always 1.
MRESULT EXPENTRY aboutDialogProc(HWND dialog, ULONG message, MPARAM mp1, MPARAM mp2);

// Templates 100, 110, 200 and 300 under their numbers, registered with the program's resources.
std::span<const desk::DialogResource> dialogTemplates();

} // namespace pm
