#pragma once
// The programs deskdrive and the tests can start by name.

#include <span>
#include <string_view>

#include "desk/ui_thread.h"

namespace deskdrive {

struct ProgramInfo {
    std::string_view name;
    int (*entry)(); // runs on the UI thread; returns the exit code
};

std::span<const ProgramInfo> programs();
const ProgramInfo* findProgram(std::string_view name);

} // namespace deskdrive
