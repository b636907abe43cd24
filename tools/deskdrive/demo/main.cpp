// The demo in a real window.

#include "desk/present/sdl.h"
#include "desk/winapi/module.h"
#include "tools/deskdrive/demo/demo.h"

int main()
{
    return desk::present::runSdl([] { return desk::winapi::runWinMain(demoMain); }, "desk-demo");
}
