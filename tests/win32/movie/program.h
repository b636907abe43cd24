#pragma once
// A Windows program run headless in a folder of the test's own, where it finds (or misses) its
// movie and sounds by name, as `make run` runs it in the programs' folder. Unlike the chart
// tests' driver, this one leaves the intro alone.

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>

#include "desk/media/movie.h"
#include "desk/present/headless.h"
#include "desk/winapi/windows.h"
#include "win32/chart_state.h"

namespace movietest {

using Entry = int(WINAPI*)(HINSTANCE, HINSTANCE, LPSTR, int);

std::string sampleFile(const std::string& name);

// Makes a fresh folder holding copies of the named sample files, and works there until it goes.
class WorkingFolder {
public:
    explicit WorkingFolder(std::initializer_list<std::string> samples);
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    void write(const std::string& name, const std::string& bytes) const;

private:
    std::filesystem::path folder_;
    std::filesystem::path previous_;
};

// The program, started on 1 February 1996 at 12:00 and idle.
struct Program {
    explicit Program(Entry entry = nullptr);
    ~Program();

    desk::present::Headless driver;

    void ui(std::function<void()> task) { driver.call(std::move(task)); }
    win32::ChartState state();
    void type(const std::string& text);
    void advance(int ms);
    void command(int id);

    RECT windowRect(HWND window);
    // A child's window rectangle in its parent's client coordinates.
    RECT childRect(HWND child);
    // What the screen shows of a window's client area.
    desk::Bitmap shown(HWND window);
};

// Frame k of the sample movie scaled to width x height.
desk::Bitmap movieFrame(int k, int width, int height);

} // namespace movietest
