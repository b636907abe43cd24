#pragma once
// Menus, accelerators, message boxes and dialog messages now come with windows.h; this header
// stays only for the files that still include it.

#include "desk/winapi/windows.h"
