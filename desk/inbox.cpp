/*
 * Passes work from the host to the UI thread and idleness back, with one mutex over the pending
 * delivery and the flags. deliver merges into what waits and wakes block; collect takes it all at
 * once. block reports idleness, which waitIdle waits for.
 */
#include "desk/inbox.h"

namespace desk {

namespace {
template <typename T>
void append(std::vector<T>& to, std::vector<T>& from)
{
    for (T& item : from)
        to.push_back(std::move(item));
}
} // namespace

void Inbox::deliver(Delivery d)
{
    {
        std::lock_guard lock(mutex_);
        append(pending_.input, d.input);
        append(pending_.tasks, d.tasks);
        // A later time replaces one not yet collected, while close and quit stay set until
        // collected.
        if (d.time)
            pending_.time = d.time;
        pending_.close = pending_.close || d.close;
        pending_.quit = pending_.quit || d.quit;
    }
    uiWake_.notify_all();
}

bool Inbox::waitIdle(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex_);
    // idle_ stays true after a delivery until the UI thread wakes, so pending_ must be empty as
    // well.
    return hostWake_.wait_for(lock, timeout,
                              [&] { return finished_ || (idle_ && pending_.empty()); });
}

bool Inbox::finished() const
{
    std::lock_guard lock(mutex_);
    return finished_;
}

int Inbox::exitCode() const
{
    std::lock_guard lock(mutex_);
    return exitCode_;
}

void Inbox::withLock(const std::function<void()>& reader)
{
    std::lock_guard lock(mutex_);
    reader();
}

Delivery Inbox::collect()
{
    std::lock_guard lock(mutex_);
    Delivery d = std::move(pending_);
    // A moved-from optional still holds a value and the flags keep theirs, so pending_ needs this
    // reset to count as empty.
    pending_ = Delivery{};
    return d;
}

void Inbox::block(std::optional<TimePoint> until, const std::function<void()>& beforeIdle)
{
    std::unique_lock lock(mutex_);
    if (!pending_.empty())
        return;
    if (beforeIdle)
        beforeIdle();
    idle_ = true;
    hostWake_.notify_all();
    auto ready = [&] { return !pending_.empty(); };
    if (until)
        uiWake_.wait_until(lock, *until, ready);
    else
        uiWake_.wait(lock, ready);
    idle_ = false;
}

void Inbox::markStarted()
{
    std::lock_guard lock(mutex_);
    finished_ = false;
    idle_ = false;
}

void Inbox::markFinished(int exitCode)
{
    {
        std::lock_guard lock(mutex_);
        finished_ = true;
        exitCode_ = exitCode;
    }
    hostWake_.notify_all();
}

} // namespace desk
