#pragma once
// The only door between the host (the presenter or a driver, on the main thread) and the UI
// thread. The host leaves input, time and requests here; the UI thread collects them in its
// one wait and reports when it is idle: blocked there with nothing to do.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "desk/clock.h"
#include "desk/input.h"

namespace desk {

struct Delivery {
    std::vector<InputEvent> input;
    std::optional<Millis> time; // virtual time moves here
    bool close = false;         // the host asks the program to close
    bool quit = false;          // the host gives up on the program: end its loops
    std::vector<std::function<void()>> tasks;

    bool empty() const { return input.empty() && !time && !close && !quit && tasks.empty(); }

    static Delivery at(Millis t)
    {
        Delivery d;
        d.time = t;
        return d;
    }
    static Delivery quitting()
    {
        Delivery d;
        d.quit = true;
        return d;
    }
};

class Inbox {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    // Host side.
    void deliver(Delivery delivery);
    // Waits until the UI thread is idle with nothing left here, or the program has ended;
    // false when `timeout` passed first.
    bool waitIdle(std::chrono::milliseconds timeout);
    bool finished() const;
    int exitCode() const;
    // Runs `reader` while the UI thread cannot change what it reads (a frame, the tree).
    void withLock(const std::function<void()>& reader);
    // `listener` hears, on the UI thread, of every frame the compositor publishes, so that a
    // host with a real window wakes for it instead of polling. Set before the UI thread starts.
    void setFrameListener(std::function<void()> listener) { frameListener_ = std::move(listener); }

    // UI thread side.
    Delivery collect();
    // Blocks until something is delivered or `until` passes; `beforeIdle` runs under the
    // lock just before the thread counts as idle (the compositor publishes its frame there).
    void block(std::optional<TimePoint> until, const std::function<void()>& beforeIdle);
    void markFinished(int exitCode);
    // A frame waits for the host; called with the lock held (the compositor runs under it).
    void framePublished() const
    {
        if (frameListener_)
            frameListener_();
    }
    void markStarted();

private:
    mutable std::mutex mutex_;
    std::condition_variable uiWake_;
    std::condition_variable hostWake_;
    Delivery pending_;
    bool idle_ = false;
    bool finished_ = false;
    int exitCode_ = 0;
    std::function<void()> frameListener_;
};

} // namespace desk
