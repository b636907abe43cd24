#include "tools/deskdrive/command_line.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/deskdrive/program_table.h"
#include "tools/deskdrive/script.h"

namespace deskdrive {

int runCommandLine(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                   std::ostream& err)
{
    CLI::App app{"Runs a desk program headless from a script of key, type, click, wait,\n"
                 "shot and dump commands.",
                 "deskdrive"};
    std::string program;
    std::string scriptFile = "-";
    app.add_option("PROGRAM", program, "the program to run (demo, ...)")->required();
    app.add_option("SCRIPT", scriptFile, "the script, or - for standard input");
    app.set_version_flag("--version", "deskdrive " WAVELORE_VERSION, "Print the version and exit");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (app.exit(e, out, err) != 0)
            return 2;
        // The help and the version are all that go to the standard output: a full disk shows when
        // it is flushed.
        if (out.flush())
            return 0;
        err << "deskdrive: cannot write the standard output: " << std::strerror(errno) << "\n";
        return 1;
    }

    const ProgramInfo* info = findProgram(program);
    if (info == nullptr) {
        err << "deskdrive: no program named '" << program << "'; there are:";
        for (const auto& p : programs())
            err << " " << p.name;
        err << "\n";
        return 2;
    }
    if (scriptFile == "-")
        return runScript(*info, in, err);
    // A folder opens as a stream that reads nothing, which would run as an empty script.
    std::error_code error;
    if (std::filesystem::is_directory(scriptFile, error)) {
        err << "deskdrive: " << scriptFile << " is a folder, not a script\n";
        return 2;
    }
    std::ifstream script(scriptFile);
    if (!script) {
        err << "deskdrive: cannot read " << scriptFile << "\n";
        return 2;
    }
    return runScript(*info, script, err);
}

} // namespace deskdrive
