// deskdrive's scripts: whatever a script holds, running it against a program ends with 0, 2 or
// 3 and a message for anything but 0, and never takes the driver down. Shots and dumps go to
// files of the run's own, and waits are kept short so that a run measures the script, not
// the program's clock.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "fuzz/scratch.h"
#include "tools/deskdrive/program_table.h"
#include "tools/deskdrive/script.h"

namespace {

const std::string& scratch()
{
    static const fuzz::ScratchPath folder("deskdrive");
    std::filesystem::create_directories(folder.path);
    return folder.path;
}

// The script as given, but for the files it names and the length of its waits.
std::string tamed(const std::string& script)
{
    std::istringstream in(script);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string verb, argument;
        words >> verb >> argument;
        if (verb == "shot")
            line = "shot " + scratch() + "/shot.png";
        else if (verb == "dump")
            line = "dump " + scratch() + "/dump.json";
        else if (verb == "wait" && argument.size() > 4)
            line = "wait 9999";
        out += line + "\n";
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks the program.
    const auto programs = deskdrive::programs();
    const deskdrive::ProgramInfo& program = programs[data[0] % programs.size()];
    std::istringstream script(
        tamed(std::string(reinterpret_cast<const char*>(data + 1), size - 1)));
    std::ostringstream errors;
    const int status = deskdrive::runScript(program, script, errors);
    if (status == 3 || (status != 0 && status != 2) || (status != 0 && errors.str().empty()))
        std::abort();
    return 0;
}
