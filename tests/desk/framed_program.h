#pragma once
// A framed program of the tests' own: one overlapped window at 68, 59, 888 x 650 with a
// menu bar (107) and accelerators (108), whose procedure writes the messages of frames and
// menus into a log, and the ordinary loop with TranslateAccelerator.

#include <functional>
#include <string>
#include <vector>

#include "desk/present/headless.h"
#include "desk/winapi/windows.h"

namespace frames {

// Command numbers of menu 107.
constexpr int kPerson = 40002, kExit = 40006, kDayForward = 40007, kDayBackward = 40008,
              kWeekForward = 40011, kAnimation = 40015, kGrid = 40016, kSize3 = 40025,
              kAbout = 40022;
constexpr int kPointer = 101; // a pointer resource

struct Options {
    bool withMenu = true;
    bool hook = false;      // a message-filter hook that logs key-downs and posts WM_USER+1 for F1
    bool classArrow = true; // the class pointer is the arrow; otherwise none
    // Runs first for every message of the main window; true when it answered.
    std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)> handler;
};

class Program {
public:
    explicit Program(Options options = {});
    ~Program();

    desk::present::Headless driver;
    HWND window = nullptr;

    // Runs on the UI thread at the next idle moment, in whatever loop it is in.
    void ui(std::function<void()> task);
    // What the log gained since the last look.
    std::vector<std::string> take();
    // Waits for idle, then takes.
    std::vector<std::string> settle();
    // The centre of a rectangle on the screen.
    static desk::Point centre(const RECT& r)
    {
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    RECT menuItem(HMENU menu, int position);
    HMENU bar();
    HMENU sub(HMENU menu, int position);
    RECT windowRect();
    void press(desk::Point at);
    void release(desk::Point at);
};

// The name a test reads for a menu handle: bar, action, move, day, week, options, size, or
// the number.
std::string menuName(HMENU menu);

} // namespace frames
