#pragma once
// A piece of a test run in a process of its own, so that whatever it does to its process (a
// sanitizer's report, a crash, a hang) is seen from outside and the test goes on.

#include <functional>
#include <ostream>
#include <string>

namespace randominput {

struct ChildEnd {
    int status = 0;     // the exit status, or 128 + the signal that ended it
    std::string output; // what it wrote to its stream, to the last byte it flushed
    std::string errors; // its standard error
};

// Runs `body` in a child process, which ends with the status body returns (leak checks at exit
// included), and is killed after `limitSeconds`. Call it only while the calling process runs
// no other thread.
ChildEnd runInChild(const std::function<int(std::ostream& out)>& body, unsigned limitSeconds);

} // namespace randominput
