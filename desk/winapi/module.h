#pragma once
// How a Windows program comes to the desk: its entry point is started with an instance of
// its own, and it registers its resource tables under that instance.

#include <functional>

#include "desk/resource_tables.h"
#include "desk/winapi/windows.h"

namespace desk::winapi {

using WinMainFunction = int (*)(HINSTANCE, HINSTANCE, LPSTR, int);

// Runs a Win32 program's body on the calling UI thread, the desk speaking Win32 first; its
// result is the exit code. Every way into a Win32 program goes through here.
int runProgram(const std::function<int()>& body);

// Runs a WinMain-like entry point on the calling UI thread with a fresh instance; returns its
// exit code.
int runWinMain(WinMainFunction entry);

// Registers a program's resource tables under its instance.
void registerResources(HINSTANCE instance, const desk::ResourceTable& table);

} // namespace desk::winapi
