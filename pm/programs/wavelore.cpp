// wavelore in a real window.

#include "desk/pmapi/program.h"
#include "desk/present/sdl.h"
#include "pm/program.h"

int main()
{
    return desk::present::runSdl([] { return desk::pmapi::runPmMain(pm::waveloreMain); },
                                 "Wavelore", "wavelore");
}
