// deskdrive PROGRAM [SCRIPT | -]: runs a program on a headless desk from a script.

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "tools/deskdrive/program_table.h"
#include "tools/deskdrive/script.h"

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
    CLI::App app{"Runs a desk program headless from a script of key, type, click, wait, shot and "
                 "dump commands."};
    std::string program;
    std::string scriptFile = "-";
    app.add_option("PROGRAM", program, "the program to run (demo, ...)")->required();
    app.add_option("SCRIPT", scriptFile, "the script, or - for standard input");
    CLI11_PARSE(app, argc, argv);

    const deskdrive::ProgramInfo* info = deskdrive::findProgram(program);
    if (info == nullptr) {
        std::cerr << "deskdrive: no program named '" << program << "'; there are:";
        for (const auto& p : deskdrive::programs())
            std::cerr << " " << p.name;
        std::cerr << "\n";
        return 2;
    }
    std::signal(SIGSEGV, onCrash);
    std::signal(SIGABRT, onCrash);
    std::signal(SIGFPE, onCrash);
    if (scriptFile == "-")
        return deskdrive::runScript(*info, std::cin, std::cerr);
    std::ifstream script(scriptFile);
    if (!script) {
        std::cerr << "deskdrive: cannot read " << scriptFile << "\n";
        return 2;
    }
    return deskdrive::runScript(*info, script, std::cerr);
}
