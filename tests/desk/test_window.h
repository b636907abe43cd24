#pragma once
// A small program of the tests' own: one window class whose procedure writes what it receives
// into a log, and the ordinary message loop.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "desk/present/headless.h"
#include "desk/winapi/windows.h"

namespace desktest {

// What the windows saw, in order. Written on the UI thread, read by the test while it is idle.
std::vector<std::string>& log();
// Called for WM_PAINT when set; otherwise the window paints nothing and validates.
extern void (*paintHandler)(HWND window, HDC dc, const RECT& update);

// Registers the class "Recorder" (with double clicks) once per run.
void registerRecorder();
HWND makeWindow(DWORD style, int x, int y, int width, int height, HWND parent = nullptr,
                int id = 0);
int messageLoop();

// A headless desk running the recorder program: `setup` runs first on the UI thread. With
// `hostWindows`, each top-level window is shown as a window of a host (desk/host_view.h).
struct Program {
    desk::present::Headless driver;
    explicit Program(std::function<void()> setup, bool hostWindows = false,
                     desk::Size screen = desk::kDefaultScreenSize);
    ~Program();
    // Runs on the UI thread and waits for idle.
    void ui(std::function<void()> task)
    {
        // However long a loaded machine takes: a task left unfinished reads as a wrong answer.
        if (!driver.call(std::move(task)))
            driver.waitIdle(std::chrono::minutes(5));
    }
};

} // namespace desktest
