/*
 * Runs the query command inside the test process: the arguments get the program name in front,
 * string streams stand in for the terminal, and the exit status comes back with both texts.
 */
#pragma once
// wavelore-query run in-process, as a terminal would run it.

#include <sstream>
#include <string>
#include <vector>

#include "tools/query/query.h"

namespace querytest {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

inline Outcome runCommand(std::vector<std::string> args)
{
    args.insert(args.begin(), "wavelore-query");
    std::vector<const char*> argv;
    // The pointers refer into args, which must not change until runQuery returns.
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());
    std::ostringstream out, err;
    const int status = query::runQuery(static_cast<int>(argv.size()), argv.data(), out, err);
    return {status, out.str(), err.str()};
}

} // namespace querytest
