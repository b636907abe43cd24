#pragma once
// Sounds by file name. PlaySound(NULL, ...) cuts off what is playing; on a machine without a
// sound card every sound is silent.

#include "desk/winapi/windows.h"

constexpr DWORD SND_SYNC = 0x0000;
constexpr DWORD SND_ASYNC = 0x0001;
constexpr DWORD SND_NODEFAULT = 0x0002;
constexpr DWORD SND_PURGE = 0x0040;
constexpr DWORD SND_NOWAIT = 0x2000;
constexpr DWORD SND_FILENAME = 0x00020000;

BOOL PlaySound(LPCSTR sound, HMODULE module, DWORD flags);
