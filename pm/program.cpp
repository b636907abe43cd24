#include "pm/program.h"

#include "core/clock.h"
#include "pm/chart_state.h"
#include "pm/chart_window.h"
#include "pm/resource_ids.h"
#include "pm/resources.h"

namespace pm {

int waveloreMain()
{
    // The core's today is the date the system tells the program.
    core::ClockScope today([] {
        DATETIME t{};
        DosGetDateTime(&t);
        return core::ClockReading{t.year, t.month, t.day, t.weekday};
    });
    ChartState state;
    ChartScope scope(state);
    registerChartResources();

    HAB hab = WinInitialize(0);
    HMQ hmq = WinCreateMsgQueue(hab, 0);
    WinRegisterClass(hab, kClientClass, clientWindowProc, CS_SIZEREDRAW, 0);
    char title[55];
    WinLoadString(hab, NULLHANDLE, kTitleString, sizeof title, title);
    ULONG flags = FCF_STANDARD;
    HWND client = NULLHANDLE;
    HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, kClientClass, title, 0,
                                    NULLHANDLE, kFrameResources, &client);
    int exitCode = 1; // no window, nothing to run
    if (frame != NULLHANDLE) {
        // PM applies the accelerators and serves the dialogs itself: the loop only dispatches.
        QMSG message;
        while (WinGetMsg(hab, &message, NULLHANDLE, 0, 0))
            WinDispatchMsg(hab, &message);
        WinDestroyWindow(frame);
        exitCode = 0;
    }
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
    return exitCode;
}

} // namespace pm
