#pragma once
// Templates 109 (go to date), 111 (About) and 112 (the person dialog), in dialog units, and
// the numbers of their controls.

#include "desk/winapi/module.h"

namespace win32 {

// Dialog 109
inline constexpr int kGoToMonth = 1001;
inline constexpr int kGoToDay = 1002;
inline constexpr int kGoToYear = 1003;

// Dialog 112
inline constexpr int kPersonName = 1008;
inline constexpr int kPersonInitials = 1009;
inline constexpr int kPersonMonth = 1010;
inline constexpr int kPersonDay = 1011;
inline constexpr int kPersonYear = 1012;
inline constexpr int kPersonAdd = 1013;
inline constexpr int kPersonRemove = 1014;
inline constexpr int kPersonList = 1015;

extern const desk::DialogTemplate kGoToDateDialogTemplate;
extern const desk::DialogTemplate kAboutDialogTemplate;
extern const desk::DialogTemplate kPersonDialogTemplate;

} // namespace win32
