#pragma once
// The numbers of the PM program's resources, commands and menus.

namespace pm {

// Resources: menu 1, accelerator table 1 and the frame's icon (pointer 1) share the frame's
// resource number.
inline constexpr int kFrameResources = 1;
inline constexpr int kTitleString = 100;
inline constexpr int kGoToDateDialogId = 100;
inline constexpr int kAboutDialogId = 110;
inline constexpr int kPersonDialogId = 200;
inline constexpr int kSearchDialogId = 300;

inline constexpr char kClientClass[] = "Zidezevida";

// The animation's timer.
inline constexpr unsigned kAnimationTimer = 2;
inline constexpr unsigned kAnimationPeriod = 300; // milliseconds

// Sub-menus of menu 1.
inline constexpr int kActionMenu = 1;
inline constexpr int kMoveMenu = 2;
inline constexpr int kAnimationMenu = 3;
inline constexpr int kOptionMenu = 4;
inline constexpr int kHelpMenu = 5;
inline constexpr int kDayMenu = 20;
inline constexpr int kWeekMenu = 21;
inline constexpr int kMonthMenu = 22;
inline constexpr int kYearMenu = 23;

// Commands
inline constexpr int kCmdPerson = 10;
inline constexpr int kCmdGoToDate = 11;
inline constexpr int kCmdToday = 12;
inline constexpr int kCmdSearch = 13;
inline constexpr int kCmdExit = 14;
inline constexpr int kCmdCurveMoving = 30;
inline constexpr int kCmdGrid = 40;
inline constexpr int kCmdHelp = 50;
inline constexpr int kCmdAbout = 51;
inline constexpr int kCmdDayForward = 60;
inline constexpr int kCmdDayBackward = 61;
inline constexpr int kCmdWeekForward = 70;
inline constexpr int kCmdWeekBackward = 71;
inline constexpr int kCmdMonthForward = 80;
inline constexpr int kCmdMonthBackward = 81;
inline constexpr int kCmdYearForward = 90;
inline constexpr int kCmdYearBackward = 91;

} // namespace pm
