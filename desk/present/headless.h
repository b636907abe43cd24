#pragma once
// The headless presenter and the in-process driver of tests and deskdrive: no display, virtual
// time. Input given between two waits reaches the program together at an idle moment and is
// then taken in order.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "desk/clock.h"
#include "desk/inbox.h"
#include "desk/input.h"
#include "desk/screen.h"
#include "desk/ui_thread.h"

namespace desk {
struct Desk;
}

namespace desk::present {

class Headless {
public:
    // The virtual clock starts at `start`, or at the host's local date and time; the screen is
    // `screen` in size.
    explicit Headless(std::optional<LocalTime> start = std::nullopt,
                      Size screen = kDefaultScreenSize);
    ~Headless(); // a program still running is closed as by quit()
    Headless(const Headless&) = delete;
    Headless& operator=(const Headless&) = delete;

    void start(EntryPoint entry);
    bool started() const { return thread_ != nullptr; }

    // Input, delivered at the next wait.
    void key(Key key, Modifiers modifiers = 0);
    void type(std::string_view utf8);
    void move(Point at);
    void click(Point at, MouseButton button = MouseButton::Left);
    void doubleClick(Point at);
    // The wheel turned by `notches` with the pointer at `at` (away from the user positive).
    void wheel(Point at, int notches);
    void press(const InputEvent& event);

    // Delivers what is pending and waits until the program is idle in whatever loop it is
    // in, or has ended; false when it is still busy after `limit` of real time.
    bool waitIdle(std::chrono::milliseconds limit = std::chrono::seconds(20));
    // Moves virtual time on by `ms`, stopping at every timer that comes due on the way; false
    // when the program is still busy after `limit` of real time at one of those stops.
    bool advance(Millis ms, std::chrono::milliseconds limit = std::chrono::seconds(20));
    // Runs `task` on the UI thread at the next idle moment, and waits for it.
    bool call(std::function<void()> task);

    // Closes the program as Close in its system menu would, and waits for it to end; false
    // when it did not end.
    bool quit(std::chrono::milliseconds limit = std::chrono::seconds(10));
    bool finished() const;
    int exitCode() const;
    bool crashed() const { return thread_ && thread_->failed(); }

    // Read only while the program is idle or has ended.
    Desk& desk() { return *desk_; }
    std::string dump();
    // The screen with the pointer as a PNG file; false with the reason when it cannot be
    // written (desk/raster/png.h).
    bool shot(const std::string& path, std::string& why);

private:
    std::unique_ptr<Desk> desk_;
    std::unique_ptr<UiThread> thread_;
    Delivery pending_;
};

} // namespace desk::present
