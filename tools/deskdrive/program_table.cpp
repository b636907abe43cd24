/*
 * Maps names to start functions in a constant table that lasts as long as the process, so the span
 * and pointers handed out stay valid.
 */
#include "tools/deskdrive/program_table.h"

#include "desk/pmapi/program.h"
#include "desk/winapi/module.h"
#include "pm/program.h"
#include "tools/deskdrive/demo/demo.h"
#include "win32/program.h"

namespace deskdrive {

namespace {
// One line a program.
constexpr ProgramInfo kPrograms[] = {
    {"demo", [] { return desk::winapi::runWinMain(demoMain); }},
    {"wavelore32", [] { return desk::winapi::runWinMain(win32::wavelore32Main); }},
    {"wavelore32-plain", [] { return desk::winapi::runWinMain(win32::wavelore32PlainMain); }},
    {"wavelore", [] { return desk::pmapi::runPmMain(pm::waveloreMain); }},
};
} // namespace

std::span<const ProgramInfo> programs()
{
    return kPrograms;
}

// The match is exact, case included; an unknown name gives null, which the caller must check.
const ProgramInfo* findProgram(std::string_view name)
{
    for (const ProgramInfo& p : kPrograms)
        if (p.name == name)
            return &p;
    return nullptr;
}

} // namespace deskdrive
