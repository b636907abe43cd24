// Under node the C library's process id is one constant for every program, and the tests name
// their scratch files by it: two runs of the same test at once (two build folders on one
// machine) would write over each other's files. The id is node's own process's instead.

#include <emscripten/emscripten.h>
#include <sys/types.h>

EM_JS(int, nodeProcessId, (), { return process.pid; });

extern "C" pid_t getpid(void)
{
    return nodeProcessId();
}
