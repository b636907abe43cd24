#pragma once
// The numbers of the Windows programs' resources and commands. A command's number is also the
// number of its menu-help string.

namespace win32 {

// The main window's class, the name its message boxes go by too.
inline constexpr char kChartClassName[] = "Zidezevida";

// Resources
inline constexpr int kTitleString = 1;
inline constexpr int kMenuId = 107;
inline constexpr int kAcceleratorsId = 108;
inline constexpr int kGoToDateDialogId = 109;
inline constexpr int kAboutDialogId = 111;
inline constexpr int kPersonDialogId = 112;
inline constexpr int kSearchDialogId = 113;

// Child windows
inline constexpr int kToolbarId = 115;
inline constexpr int kStatusBarId = 300;

// The animation's timer, and the private message the F1 hook posts.
inline constexpr unsigned kAnimationTimer = 200;
inline constexpr unsigned kHelpRequestMessage = 0x0400 + 1; // WM_USER + 1
inline constexpr unsigned kAnimationPeriod = 300;           // milliseconds

// The help file, opened by name from the program's folder.
inline constexpr char kHelpFile[] = "wavelore.hlp";

// What F1 refers to when nothing has set it.
inline constexpr int kNoHelpContext = 201;

// Commands
inline constexpr int kCmdPerson = 40002;
inline constexpr int kCmdGoToDate = 40003;
inline constexpr int kCmdToday = 40004;
inline constexpr int kCmdSearch = 40005;
inline constexpr int kCmdExit = 40006;
inline constexpr int kCmdDayForward = 40007;
inline constexpr int kCmdDayBackward = 40008;
inline constexpr int kCmdMonthForward = 40009;
inline constexpr int kCmdMonthBackward = 40010;
inline constexpr int kCmdWeekForward = 40011;
inline constexpr int kCmdWeekBackward = 40012;
inline constexpr int kCmdYearForward = 40013;
inline constexpr int kCmdYearBackward = 40014;
inline constexpr int kCmdCurveMoving = 40015;
inline constexpr int kCmdGrid = 40016;
inline constexpr int kCmdHelpContents = 40017;
inline constexpr int kCmdGeneralHelp = 40018;
inline constexpr int kCmdKeysHelp = 40019;
inline constexpr int kCmdSearchHelp = 40020;
inline constexpr int kCmdHowToUseHelp = 40021;
inline constexpr int kCmdAbout = 40022;
inline constexpr int kCmdSize1 = 40023;
inline constexpr int kCmdSize2 = 40024;
inline constexpr int kCmdSize3 = 40025;

// The size commands are numbered so that 40022 + curveSize names the current one.
inline constexpr int kCmdSizeBase = kCmdAbout;

} // namespace win32
