// wavelore32-plain on a web page.

#include "desk/present/web.h"
#include "desk/winapi/module.h"
#include "win32/program.h"

int main()
{
    return desk::present::runWeb(
        [] { return desk::winapi::runWinMain(win32::wavelore32PlainMain); }, "Wavelore");
}
