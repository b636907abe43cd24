// deskdrive PROGRAM [SCRIPT | -]: runs a program on a headless desk from a script.

#include <csignal>
#include <iostream>
#include <unistd.h>

#include "tools/deskdrive/command_line.h"

namespace {
extern "C" void onCrash(int)
{
    static const char message[] = "deskdrive: the program crashed\n";
    ssize_t ignored = write(2, message, sizeof message - 1);
    (void)ignored;
    _exit(3);
}
} // namespace

int main(int argc, char** argv)
{
    std::signal(SIGSEGV, onCrash);
    std::signal(SIGABRT, onCrash);
    std::signal(SIGFPE, onCrash);
    return deskdrive::runCommandLine(argc, argv, std::cin, std::cout, std::cerr);
}
