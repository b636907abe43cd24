// The PM facade's dialogs as a PM program of the tests' own meets them: the readings of
// WinQueryDlgItemShort, WM_INITDLG's answer, a push button's command through the queue and
// WinDefDlgProc ending the dialog with it, and the list box's sorted inserts and selection.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desk/desk.h"
#include "desk/pmapi/os2.h"
#include "desk/pmapi/program.h"
#include "desk/present/headless.h"

namespace {

constexpr int kDialog = 5;
// kPlain differs from DID_OK, 1, and DID_CANCEL, 2, so the exit code tells which of them ended the
// dialog.
constexpr int kFirst = 10, kSecond = 11, kPlain = 3, kList = 20;

constexpr ULONG kField = WS_VISIBLE | WS_TABSTOP | ES_MARGIN;
// The order counts: kFirst is the first tab stop, on which the focus test relies. PM measures y
// upwards from the bottom, so kFirst at 60 stands above kSecond at 45.
constexpr desk::DialogItemTemplate kItems[] = {
    {WC_ENTRYFIELD, "", kFirst, 10, 60, 40, 8, kField | WS_GROUP, 0},
    {WC_ENTRYFIELD, "", kSecond, 10, 45, 40, 8, kField, 0},
    {WC_BUTTON, "OK", DID_OK, 10, 10, 40, 14, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT,
     0},
    {WC_BUTTON, "Plain", kPlain, 60, 10, 40, 14, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0},
    {WC_LISTBOX, "", kList, 110, 10, 60, 60, WS_VISIBLE | WS_TABSTOP, 0},
};
constexpr desk::DialogTemplate kTemplate{
    "Probe", "", 0,     WS_VISIBLE | FS_DLGBORDER, FCF_TITLEBAR | FCF_SYSMENU, 100, 100,
    180,     80, kItems};
constexpr desk::DialogResource kDialogs[] = {{kDialog, &kTemplate}};

// The probe's state, on its own thread.
thread_local HWND tDialog = NULLHANDLE;
// Each thread has its own copy of these, so this one is set inside the function the driver starts,
// and the tests reach the others through driver.call.
thread_local bool tFocusSecond = false;
thread_local std::vector<std::string> tHeard;

MRESULT EXPENTRY probeDialog(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    switch (msg) {
    case WM_INITDLG:
        // Kept for the tests, which reach the dialog's items through it.
        tDialog = dialog;
        if (!tFocusSecond)
            break;
        WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, kSecond));
        // TRUE says that the procedure has set the focus itself; otherwise the first tab stop
        // would get it.
        return MRFROMSHORT(TRUE);
    case WM_COMMAND:
        // Once noted, the command goes on to WinDefDlgProc, which ends the dialog with the id in
        // mp1 as its result.
        tHeard.push_back("command " + std::to_string(SHORT1FROMMP(mp1)) + " from " +
                         std::to_string(SHORT1FROMMP(mp2)));
        break;
    case WM_CONTROL:
        // The low half of mp1 is the control's id and the high half its notification code. Only
        // the list box is noted, so the entry fields' notifications do not mix in.
        if (SHORT1FROMMP(mp1) == kList)
            tHeard.push_back("list " + std::to_string(SHORT2FROMMP(mp1)));
        break;
    default: break;
    }
    return WinDefDlgProc(dialog, msg, mp1, mp2);
}

int dialogMain()
{
    // The resources are registered before WinDlgBox looks up kDialog, and the queue has to exist
    // before a window is made. WinDlgBox comes back only when the dialog has ended.
    desk::ResourceTable table;
    table.dialogs = kDialogs;
    desk::pmapi::registerResources(table);
    HAB hab = WinInitialize(0);
    HMQ hmq = WinCreateMsgQueue(hab, 0);
    ULONG result = WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, probeDialog, NULLHANDLE, kDialog, nullptr);
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
    return int(result); // the exit code tells the test
}

struct Probe {
    explicit Probe(bool focusSecond = false)
    {
        driver.start([focusSecond] {
            tFocusSecond = focusSecond;
            return desk::pmapi::runPmMain(dialogMain);
        });
        // Waits until the dialog is up, since tDialog is not set before WM_INITDLG.
        driver.waitIdle();
    }
    ~Probe() { driver.quit(); }

    int focus()
    {
        // Stays 0 when no window has the focus.
        int id = 0;
        driver.call([&] {
            desk::Desk& desk = desk::current();
            if (const desk::Window* w = desk.windows.find(desk.input.focus))
                id = w->controlId;
        });
        return id;
    }
    std::vector<std::string> heard()
    {
        std::vector<std::string> out;
        driver.call([&] { out = tHeard; });
        return out;
    }
    MRESULT send(int id, ULONG msg, MPARAM mp1, MPARAM mp2)
    {
        MRESULT r = nullptr;
        // The reply is awaited, so text or a buffer passed by pointer need only live until this
        // returns.
        driver.call([&] { r = WinSendDlgItemMsg(tDialog, ULONG(id), msg, mp1, mp2); });
        return r;
    }
    desk::present::Headless driver;
};

TEST(PmDialogs, ItemShortReadsSignedAndUnsignedNumbersAndNothingElse)
{
    // Unsigned, 65535 still fits and lands in the SHORT as -1, the same bits, while 65536 does
    // not; signed, the range ends at -32768 and 32767. Leading blanks are skipped, but a trailing
    // one spoils the number.
    struct Case {
        const char* text;
        BOOL signedValue;
        bool read;
        SHORT value;
    } kCases[] = {
        {"12", FALSE, true, 12},        {"  7", FALSE, true, 7},      {"-5", TRUE, true, -5},
        {"+5", TRUE, true, 5},          {"-5", FALSE, false, 0},      {"65535", FALSE, true, -1},
        {"65536", FALSE, false, 0},     {"32767", TRUE, true, 32767}, {"32768", TRUE, false, 0},
        {"-32768", TRUE, true, -32768}, {"", FALSE, false, 0},        {"   ", FALSE, false, 0},
        {"1a", FALSE, false, 0},        {"4 ", FALSE, false, 0},      {"-", TRUE, false, 0},
    };
    Probe probe;
    for (const Case& c : kCases) {
        BOOL read = FALSE;
        // A marker that no case reads: a failed reading must leave it alone.
        SHORT value = 99;
        probe.driver.call([&] {
            WinSetDlgItemText(tDialog, kFirst, c.text);
            read = WinQueryDlgItemShort(tDialog, kFirst, &value, c.signedValue);
        });
        EXPECT_EQ(read != FALSE, c.read) << '"' << c.text << '"';
        EXPECT_EQ(value, c.read ? c.value : SHORT(99)) << '"' << c.text << '"';
    }
}

TEST(PmDialogs, InitDlgFalseFocusesTheFirstTabStopAndTrueKeepsTheProceduresChoice)
{
    // Each Probe lives for one statement, so the first program has been told to quit before the
    // second starts.
    EXPECT_EQ(Probe(false).focus(), kFirst);
    EXPECT_EQ(Probe(true).focus(), kSecond);
}

TEST(PmDialogs, APushButtonPostsItsCommandAndTheDefaultProcedureEndsTheDialogWithIt)
{
    Probe probe;
    std::vector<std::string> heardAtOnce;
    probe.driver.call([&] {
        WinSendDlgItemMsg(tDialog, kPlain, BM_CLICK, nullptr, nullptr);
        // Copied within the same call, before the program can go back to its queue; a later look
        // could find the command already handled.
        heardAtOnce = tHeard;
    });
    EXPECT_TRUE(heardAtOnce.empty()); // posted, not sent
    probe.driver.waitIdle();
    ASSERT_TRUE(probe.driver.finished());
    EXPECT_EQ(probe.driver.exitCode(), kPlain);
}

TEST(PmDialogs, EscapeComesToTheProcedureAsCancelAndEndsTheDialog)
{
    Probe probe;
    probe.driver.key(desk::Key::Escape);
    probe.driver.waitIdle();
    ASSERT_TRUE(probe.driver.finished());
    // The template has no Cancel button, so this result comes from the key itself.
    EXPECT_EQ(probe.driver.exitCode(), DID_CANCEL);
}

TEST(PmDialogs, AListBoxInsertsInSortedPlaceAndTellsEachChangeOfItsSelection)
{
    Probe probe;
    auto insert = [&](SHORT at, const char* text) {
        // The LIT_ values are negative, hence the cast to USHORT on the way in and back to SHORT
        // for the index returned.
        return SHORT(
            SHORT1FROMMR(probe.send(kList, LM_INSERTITEM, MPFROMSHORT(USHORT(at)), MPFROMP(text))));
    };
    EXPECT_EQ(insert(LIT_SORTASCENDING, "maria"), 0);
    EXPECT_EQ(insert(LIT_SORTASCENDING, "anna"), 0);
    EXPECT_EQ(insert(LIT_SORTASCENDING, "otto"), 2);
    // LIT_END puts bert last, out of order; karl still finds its sorted place at 1, between anna
    // and maria.
    EXPECT_EQ(insert(LIT_END, "bert"), 3);
    EXPECT_EQ(insert(LIT_SORTASCENDING, "karl"), 1);
    std::vector<std::string> items;
    probe.driver.call([&] {
        SHORT n = SHORT(
            SHORT1FROMMR(WinSendDlgItemMsg(tDialog, kList, LM_QUERYITEMCOUNT, nullptr, nullptr)));
        for (SHORT i = 0; i < n; ++i) {
            char buffer[16] = {};
            WinSendDlgItemMsg(tDialog, kList, LM_QUERYITEMTEXT, MPFROM2SHORT(i, sizeof buffer),
                              MPFROMP(buffer));
            items.push_back(buffer);
        }
    });
    EXPECT_EQ(items, (std::vector<std::string>{"anna", "karl", "maria", "otto", "bert"}));

    auto selection = [&] {
        return SHORT(SHORT1FROMMR(
            probe.send(kList, LM_QUERYSELECTION, MPFROMSHORT(USHORT(LIT_FIRST)), nullptr)));
    };
    EXPECT_EQ(selection(), LIT_NONE);
    probe.send(kList, LM_SELECTITEM, MPFROMSHORT(2), MPFROMSHORT(TRUE));
    EXPECT_EQ(selection(), 2);
    probe.send(kList, LM_SELECTITEM, MPFROMSHORT(2), MPFROMSHORT(TRUE)); // no change
    probe.send(kList, LM_DELETEITEM, MPFROMSHORT(0), nullptr);
    EXPECT_EQ(selection(), 1); // the chosen entry moved up with the others
    probe.send(kList, LM_SELECTITEM, MPFROMSHORT(USHORT(LIT_NONE)), MPFROMSHORT(FALSE));
    EXPECT_EQ(selection(), LIT_NONE);
    // 1 is LN_SELECT. Of the four messages only choosing entry 2 and clearing it with LIT_NONE are
    // told; the repeated choice and the deletion of another entry stay silent.
    EXPECT_EQ(probe.heard(), (std::vector<std::string>{"list 1", "list 1"}));
}

} // namespace
