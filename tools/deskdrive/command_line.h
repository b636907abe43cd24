#pragma once
// deskdrive's command line, kept apart from main so that tests run it in-process:
//
//   deskdrive PROGRAM [SCRIPT | -]

#include <iosfwd>

namespace deskdrive {

// Runs the command line: the usage and --help to out, messages to err, the script from `in`
// when it is "-" or not given. Returns the exit status: 0 when the script ran, 2 for a command
// line, script or script line refused, 3 when the program crashed or hung.
int runCommandLine(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                   std::ostream& err);

} // namespace deskdrive
