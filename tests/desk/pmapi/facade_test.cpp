// What the PM facade promises a PM program beyond what wavelore shows: a client that answers
// TRUE to WM_CREATE leaves no frame behind, WinPeekMsg applies the accelerators and leaves a
// message where it was with PM_NOREMOVE, and a message posted to a PM window arrives as it was
// posted, every word intact.

#include <gtest/gtest.h>

#include <vector>

#include "desk/desk.h"
#include "desk/pmapi/os2.h"
#include "desk/pmapi/program.h"
#include "desk/present/headless.h"

namespace {

// One message as the client procedure received it, with both parameters kept whole so that a test
// can compare every bit of them.
struct Heard {
    ULONG msg;
    MPARAM mp1, mp2;
};

// The probe program's state, on its own thread.
thread_local std::vector<Heard> tHeard;
// Each thread has its own copy of these, so a value counts only when it is set or read on the
// program's thread. The tests reach them through the function given to driver.start or through
// driver.call.
thread_local bool tRefuseCreation = false;
thread_local HWND tFrame = NULLHANDLE, tClient = NULLHANDLE;

MRESULT EXPENTRY probeProc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    switch (msg) {
    // The answer to WM_CREATE decides whether the window comes to be: TRUE refuses it, FALSE lets
    // creation go on.
    case WM_CREATE: return MRFROMSHORT(tRefuseCreation ? TRUE : FALSE);
    case WM_COMMAND:
    case WM_USER + 1: tHeard.push_back({msg, mp1, mp2}); return nullptr;
    default: return WinDefWindowProc(window, msg, mp1, mp2);
    }
}

constexpr desk::AcceleratorTemplate kKeys[] = {{AF_VIRTUALKEY, VK_F2, 7}};
// The table's number, 1, has to equal the resource number given to WinCreateStdWindow, since
// FCF_ACCELTABLE loads the table by it. F2 then stands for command 7.
constexpr desk::AcceleratorResource kTables[] = {{1, kKeys}};

int probeMain()
{
    desk::ResourceTable table;
    table.accelerators = kTables;
    desk::pmapi::registerResources(table);
    HAB hab = WinInitialize(0);
    HMQ hmq = WinCreateMsgQueue(hab, 0);
    WinRegisterClass(hab, "Probe", probeProc, CS_SIZEREDRAW, 0);
    ULONG flags = FCF_TITLEBAR | FCF_SIZEBORDER | FCF_ACCELTABLE | FCF_SHELLPOSITION;
    tFrame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "Probe", "Probe", 0, NULLHANDLE,
                                1, &tClient);
    QMSG q;
    // A refused creation gives no frame and no later quit message, so waiting in WinGetMsg would
    // never end. The loop is skipped and the program runs on to its return of 0.
    while (tFrame != NULLHANDLE && WinGetMsg(hab, &q, NULLHANDLE, 0, 0))
        WinDispatchMsg(hab, &q);
    if (tFrame != NULLHANDLE)
        WinDestroyWindow(tFrame);
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
    return 0;
}

struct Probe {
    explicit Probe(bool refuse = false)
    {
        // The flag is set inside the started function, on the program's thread and before
        // probeMain creates the window that reads it. Set from the constructor, it would change
        // the test thread's copy.
        driver.start([refuse] {
            tRefuseCreation = refuse;
            return desk::pmapi::runPmMain(probeMain);
        });
        // Waiting here means that creation has either succeeded or been refused before a test
        // looks at the desk or uses tClient.
        driver.waitIdle();
    }
    ~Probe() { driver.quit(); }
    desk::present::Headless driver;
};

TEST(PmFacade, AClientThatRefusesItsCreationLeavesNoFrame)
{
    Probe probe(true);
    ASSERT_TRUE(probe.driver.finished());
    EXPECT_EQ(probe.driver.exitCode(), 0);
    EXPECT_TRUE(probe.driver.desk().windows.topLevels().empty());
}

TEST(PmFacade, PeekingAppliesTheAcceleratorsAndNoRemoveLeavesTheMessage)
{
    Probe probe;
    probe.driver.key(desk::functionKey(2));
    QMSG looked{}, taken{}, after{};
    BOOL again = TRUE;
    // The peeks and the dispatch share one call, so the program's own loop can't take a message
    // between them.
    probe.driver.call([&] {
        // The key went in as F2, yet even a look that removes nothing has to show the command it
        // stands for.
        WinPeekMsg(1, &looked, NULLHANDLE, 0, 0, PM_NOREMOVE);
        WinPeekMsg(1, &taken, NULLHANDLE, 0, 0, PM_REMOVE);
        WinDispatchMsg(1, &taken);
        // Only the key's release is left: a WM_CHAR, and no second command.
        again = WinPeekMsg(1, &after, NULLHANDLE, 0, 0, PM_REMOVE) && after.msg == WM_COMMAND;
    });
    EXPECT_EQ(looked.msg, WM_COMMAND);
    EXPECT_EQ(looked.hwnd, taken.hwnd);
    EXPECT_EQ(taken.msg, WM_COMMAND);
    EXPECT_EQ(SHORT1FROMMP(taken.mp1), 7);
    EXPECT_EQ(SHORT1FROMMP(taken.mp2), CMDSRC_ACCELERATOR);
    EXPECT_FALSE(again);
    std::vector<Heard> heard;
    probe.driver.call([&] { heard = tHeard; });
    // The command was seen by two peeks but dispatched once, so the client must have heard it
    // once.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(SHORT1FROMMP(heard[0].mp1), 7);
    EXPECT_EQ(SHORT1FROMMP(heard[0].mp2), CMDSRC_ACCELERATOR);
}

TEST(PmFacade, APostedMessageArrivesWithEveryWordAsItWasPosted)
{
    Probe probe;
    static int block = 0;
    probe.driver.call([] {
        // Both halves have their top bit set: 0xFFFF is the low word and 0x8001 the high one,
        // giving 0x8001FFFF. A sign extension or a lost half would change the result, and the
        // address in mp1 would show a pointer cut short.
        WinPostMsg(tClient, WM_USER + 1, MPFROMP(&block), MPFROM2SHORT(0xFFFF, 0x8001));
        WinPostMsg(tClient, WM_COMMAND, MPFROMSHORT(42), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
    });
    probe.driver.waitIdle();
    std::vector<Heard> heard;
    probe.driver.call([&] { heard = tHeard; });
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].msg, WM_USER + 1);
    EXPECT_EQ(PVOIDFROMMP(heard[0].mp1), &block);
    EXPECT_EQ(LONGFROMMP(heard[0].mp2), 0x8001FFFFu);
    EXPECT_EQ(heard[1].msg, WM_COMMAND);
    EXPECT_EQ(SHORT1FROMMP(heard[1].mp1), 42);
    EXPECT_EQ(SHORT1FROMMP(heard[1].mp2), CMDSRC_PUSHBUTTON);
    EXPECT_EQ(SHORT2FROMMP(heard[1].mp2), TRUE);
}

} // namespace
