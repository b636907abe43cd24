// wavelore-query's command line: one argument a line. Whatever it is given, the command ends
// with 0, 1 or 2, and says why on its error stream when it refuses.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tools/query/query.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> args{"wavelore-query"};
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string line; std::getline(lines, line);)
        args.push_back(line);
    std::vector<const char*> argv;
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());
    argv.push_back(nullptr);

    std::ostringstream out, err;
    const int status = query::runQuery(int(args.size()), argv.data(), out, err);
    if (status < 0 || status > 2 || (status == 2 && err.str().empty()))
        std::abort();
    return 0;
}
