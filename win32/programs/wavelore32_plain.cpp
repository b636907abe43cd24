// wavelore32-plain in a real window.

#include "desk/present/sdl.h"
#include "desk/winapi/module.h"
#include "win32/program.h"

int main()
{
    // The lambda only wraps the start: the program begins when runSdl calls it.
    return desk::present::runSdl(
        [] { return desk::winapi::runWinMain(win32::wavelore32PlainMain); }, "Wavelore",
        "wavelore32-plain");
}
