#pragma once
// Runs a program's entry point on the UI thread of a desk. The host keeps the thread and
// talks to it only through the desk's inbox.

#include <functional>
#include <thread>

#include "desk/window.h"

namespace desk {

struct Desk;

using EntryPoint = std::function<int()>;

class UiThread {
public:
    UiThread(Desk& desk, EntryPoint entry);
    ~UiThread(); // waits for the program to end: the host must have closed it
    UiThread(const UiThread&) = delete;
    UiThread& operator=(const UiThread&) = delete;

    // Whether the entry point ended by throwing rather than returning.
    bool failed() const { return failed_; }
    // Lets a program that never ends keep running without us, when the process ends anyway.
    void abandon();

private:
    std::thread thread_;
    bool failed_ = false;
};

} // namespace desk
