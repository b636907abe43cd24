#pragma once
// A Windows chart program running on a headless desk, with the few ways the tests look at it.

#include <functional>
#include <string>

#include "desk/present/headless.h"
#include "desk/winapi/windows.h"
#include "win32/chart_state.h"
#include "win32/geometry.h"

namespace charttest {

using Entry = int(WINAPI*)(HINSTANCE, HINSTANCE, LPSTR, int);

// Starts the program on `date` (12:00) and waits until it is idle, past the intro when the
// movie plays (as a person skips it, with 's'), on a screen of `screen`.
struct Chart {
    explicit Chart(int year = 1996, int month = 2, int day = 1, Entry entry = nullptr,
                   bool skipIntro = true, desk::Size screen = desk::kDefaultScreenSize);
    ~Chart();

    desk::present::Headless driver;

    // Runs on the UI thread, where the program's state lives.
    void ui(std::function<void()> task) { driver.call(std::move(task)); }
    win32::ChartState state();
    win32::ChartGeometry geometry();
    HWND mainWindow() { return state().mainWindow; }

    // A command as the menu, a key or a button gives it, then idle.
    void command(int id);
    void key(desk::Key key, desk::Modifiers modifiers = 0);
    void advance(int ms);
    void repaint(); // the whole window, then idle
    void addPerson(const std::string& name, int year, int month, int day);

    // A pixel of the main window's client area, as the window drew it.
    desk::Pixel pixel(int x, int y);
    // Whether the client area shows `text` with its top-left at (x, y) in `colour` on black.
    bool showsText(int x, int y, const std::string& text, desk::Pixel colour);
    // Toolbar button state, -1 when there is no such button.
    int buttonChecked(int command);
    // The check mark of a menu item after the menu bar has been opened.
    bool menuChecked(int command);
};

} // namespace charttest
