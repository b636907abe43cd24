#pragma once
// The PM chart program running on a headless desk, its client sized as in the design's
// example (640 x 400), with the ways the tests look at it. Points are PM's: client pixels
// from the lower left corner, y upwards.

#include <functional>
#include <string>
#include <vector>

#include "desk/frame_theme.h"
#include "desk/pmapi/os2.h"
#include "desk/present/headless.h"
#include "pm/chart_state.h"
#include "pm/geometry.h"

namespace pmtest {

struct Chart {
    // Starts the program on `date` (12:00), on a screen of `screen`, and waits until it is idle.
    explicit Chart(int year = 1996, int month = 2, int day = 1,
                   desk::Size screen = desk::kDefaultScreenSize);
    ~Chart();

    desk::present::Headless driver;
    HWND frameWindow = NULLHANDLE;
    HWND clientWindow = NULLHANDLE;

    // Runs on the UI thread, where the program's state lives.
    void ui(std::function<void()> task) { driver.call(std::move(task)); }
    pm::ChartState state();
    pm::ChartGeometry geometry();
    HWND client() { return clientWindow; }
    HWND frame() { return frameWindow; }

    // The frame sized so that the client is width x height, then idle.
    void setClientSize(int width, int height);
    // A command as the menu gives it, then idle.
    void command(int id);
    void key(desk::Key key, desk::Modifiers modifiers = 0);
    void advance(int ms);
    void repaint(); // the whole client, then idle
    void addPerson(const std::string& name, int year, int month, int day);

    // Where a client point lies on the screen, and the mouse there.
    desk::Point screenPoint(int x, int y);
    void moveTo(int x, int y);
    void click(int x, int y);

    // A pixel of the client area as the program drew it.
    desk::Pixel pixel(int x, int y);
    // Whether the client shows `text` starting at x on the baseline y, in `colour` over black.
    bool showsText(int x, int baseline, const std::string& text, desk::Pixel colour);

    // Whether an open message box shows `icon` as its picture.
    bool messageBoxShows(desk::BoxIcon icon);

    // The client's paints since entry `from` of the desk's paint log, each in PM's
    // coordinates.
    std::vector<RECTL> paintsSince(std::size_t from);
    std::size_t paintCount();
};

// The commands that reach the client while a recorder stands in for its procedure; the
// recorder takes them itself, so that nothing moves or opens.
class CommandRecorder {
public:
    explicit CommandRecorder(Chart& chart);
    ~CommandRecorder();
    std::vector<int> take();

private:
    Chart& chart_;
};

} // namespace pmtest
