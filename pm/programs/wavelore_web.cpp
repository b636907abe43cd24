// wavelore on a web page.

#include "desk/pmapi/program.h"
#include "desk/present/web.h"
#include "pm/program.h"

int main()
{
    return desk::present::runWeb([] { return desk::pmapi::runPmMain(pm::waveloreMain); },
                                 "Wavelore");
}
