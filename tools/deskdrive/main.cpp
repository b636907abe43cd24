// deskdrive PROGRAM [SCRIPT | -]: runs a program on a headless desk from a script.

#include <iostream>

#include "tools/deskdrive/command_line.h"
#include "tools/deskdrive/crash_report.h"

int main(int argc, char** argv)
{
    deskdrive::reportCrashes();
    return deskdrive::runCommandLine(argc, argv, std::cin, std::cout, std::cerr);
}
