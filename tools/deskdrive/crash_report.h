#pragma once
// The program runs in deskdrive's own process: when it crashes, the process says so and how,
// with status 3, rather than ending as the signal would end it.

namespace deskdrive {

// From now on a crash by any signal of a fault (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT,
// SIGTRAP, SIGSYS) writes "deskdrive: the program crashed (SIGNAME)" to standard error and
// ends the process with status 3.
void reportCrashes();

} // namespace deskdrive
