#pragma once
// How a PM program comes to the desk: its main routine runs with a module of its own, which
// NULLHANDLE names in every resource call, and it registers its resource tables there.

#include <functional>

#include "desk/resource_tables.h"

namespace desk::pmapi {

using PmMainFunction = int (*)();

// Runs a PM program's main routine on the calling UI thread, the desk speaking PM first;
// returns its exit code.
int runPmMain(PmMainFunction entry);
// The same for a routine that carries what it works on with it.
int runPmMain(const std::function<int()>& entry);

// Registers the running program's resource tables: menus, accelerators (in PM's AF_ and VK_
// numbers), strings, pointers and icons by their numbers; texts in UTF-8, menus with "~".
void registerResources(const ResourceTable& table);

} // namespace desk::pmapi
