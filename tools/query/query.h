#pragma once
// wavelore-query: the date search and the curve values of the core, from a terminal.
//
//   wavelore-query search --start YYYY-MM-DD --months N --range R
//                         --person YYYY-MM-DD:P,E,I [--person ...] [--common]
//   wavelore-query values --birth YYYY-MM-DD --from YYYY-MM-DD --days N [--csv]
//   wavelore-query chart --date YYYY-MM-DD --person NAME:YYYY-MM-DD [--person ...]
//                        [--edition win32|pm] [--grid on|off] [--size WxH] --out FILE.png|-
//   wavelore-query [COMMAND] --help, wavelore-query --version
//
// Kept apart from main so that tests run the command in-process.

#include <ostream>

namespace query {

// Runs the command line: results to out, messages to err, each one line starting
// "wavelore-query: ". Returns the exit status: 0 done, 2 for anything refused (a bad date, a
// start before a birth, a value out of range, a picture that cannot be written, a command line
// not understood), 1 when memory ran out or `out` could not take the results.
int runQuery(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

} // namespace query
