/*
 * Turns a fatal signal into one line on standard error and exit status 3. reportCrashes installs
 * the same handler for each signal in a table, and the handler looks its signal up in that table
 * again for the name to print.
 */
#include "tools/deskdrive/crash_report.h"

#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <iterator>

namespace deskdrive {

namespace {

struct Fault {
    int signal;
    const char* name;
};

constexpr Fault kFaults[] = {
    {SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"},   {SIGILL, "SIGILL"}, {SIGFPE, "SIGFPE"},
    {SIGABRT, "SIGABRT"}, {SIGTRAP, "SIGTRAP"}, {SIGSYS, "SIGSYS"},
};

void say(const char* text)
{
    ssize_t ignored = write(2, text, std::strlen(text));
    (void)ignored;
}

// Only what is safe in a signal handler: write and _exit.
extern "C" void onCrash(int signal)
{
    const char* name = "a signal";
    for (const Fault& f : kFaults)
        if (f.signal == signal)
            name = f.name;
    say("deskdrive: the program crashed (");
    say(name);
    say(")\n");
    // Leaves without destructors or exit handlers, which could touch state the crash left broken.
    _exit(3);
}

} // namespace

void reportCrashes()
{
    struct sigaction action {};
    action.sa_handler = onCrash;
    sigemptyset(&action.sa_mask);
    for (const Fault& f : kFaults)
        sigaction(f.signal, &action, nullptr);
}

} // namespace deskdrive
