// What the Win32 facade promises a Windows program beyond what the engine's tests show:
// GetDlgItemInt reads a field's number and nothing else, PeekMessage leaves a message where it
// was with PM_NOREMOVE and a posted message arrives with every word intact, GetWindowPlacement
// answers the record a program fills in, and LoadString gives what fits with its terminator.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "desk/present/headless.h"
#include "desk/winapi/module.h"
#include "desk/winapi/windows.h"

namespace {

// Runs a small window program on a headless desk and calls the Win32 functions from inside it.
// Probe starts probeMain, which registers the string table, makes a top-level window and one child
// field, and then pumps messages until it is told to quit. Each test hands its calls to
// driver.call, because the handles live in thread-local variables that only the program's own
// thread has filled in. Results come back through captured locals, which are checked after the
// call returns.
constexpr int kField = 7;
constexpr UINT kTitle = 4;
constexpr desk::StringResource kStrings[] = {{int(kTitle), "Probe window"}};

// The probe program's windows, on its own thread.
thread_local HINSTANCE tInstance = nullptr;
// Read on the test's thread these would still be null, so a test that needs a handle for its
// checks copies it out inside driver.call.
thread_local HWND tWindow = nullptr, tField = nullptr;

LRESULT CALLBACK probeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Both windows share this procedure, so the field's own WM_DESTROY arrives here too; only the
    // window without a parent may end the message loop.
    if (message == WM_DESTROY && GetParent(window) == nullptr)
        PostQuitMessage(0);
    return DefWindowProc(window, message, wParam, lParam);
}

int WINAPI probeMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    tInstance = instance;
    desk::ResourceTable table;
    table.strings = kStrings;
    desk::winapi::registerResources(instance, table);
    WNDCLASS wc{};
    wc.lpfnWndProc = probeProc;
    wc.hInstance = instance;
    wc.lpszClassName = "Probe";
    RegisterClass(&wc);
    tWindow = CreateWindowEx(0, "Probe", "Probe", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300,
                             200, nullptr, nullptr, instance, nullptr);
    // For a child window the menu argument carries its control id, which is how GetDlgItemInt
    // later finds the field from its parent.
    tField = CreateWindowEx(0, "Probe", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, tWindow,
                            reinterpret_cast<HMENU>(std::intptr_t(kField)), instance, nullptr);
    MSG message;
    // GetMessage gives 0 on WM_QUIT, and the message then holds the code passed to
    // PostQuitMessage, which becomes the exit code.
    while (GetMessage(&message, nullptr, 0, 0))
        DispatchMessage(&message);
    return int(message.wParam);
}

struct Probe {
    Probe()
    {
        driver.start([] { return desk::winapi::runWinMain(probeMain); });
        // The windows must exist before a test's first call uses their handles.
        driver.waitIdle();
    }
    ~Probe() { driver.quit(); }
    desk::present::Headless driver;
};

struct Reading {
    const char* text;
    UINT value;
    bool translated;
};

TEST(Win32Facade, GetDlgItemIntReadsAnUnsignedNumberAfterLeadingSpacesAndNothingElse)
{
    // Zero alone cannot tell failure from a field holding "0"; the flag does. 4294967295 is the
    // largest 32-bit UINT, and one more must fail instead of wrapping round to a successful 0.
    const Reading kReadings[] = {
        {"12", 12, true},         {"   7", 7, true},
        {"0", 0, true},           {"4294967295", 4294967295u, true},
        {"", 0, false},           {"   ", 0, false},
        {"12a", 0, false},        {"7 ", 0, false},
        {"-3", 0, false},         {"+5", 0, false},
        {"4294967296", 0, false},
    };
    Probe probe;
    for (const Reading& r : kReadings) {
        SCOPED_TRACE(r.text);
        UINT value = 1;
        // 2 is neither TRUE nor FALSE, so a call that never wrote the flag would fail the check.
        BOOL translated = 2, unasked = 0;
        probe.driver.call([&] {
            SetWindowText(tField, r.text);
            value = GetDlgItemInt(tWindow, kField, &translated, FALSE);
            unasked = GetDlgItemInt(tWindow, kField, nullptr, FALSE);
        });
        EXPECT_EQ(value, r.value);
        EXPECT_EQ(translated, r.translated ? TRUE : FALSE);
        EXPECT_EQ(unasked, r.value);
    }
    BOOL translated = TRUE;
    UINT missing = 1;
    probe.driver.call([&] { missing = GetDlgItemInt(tWindow, kField + 1, &translated, FALSE); });
    EXPECT_EQ(missing, 0u);
    EXPECT_FALSE(translated);
}

TEST(Win32Facade, PeekingWithoutRemovingLeavesTheMessageAndAPostedOneKeepsEveryWord)
{
    Probe probe;
    static int block = 0;
    constexpr UINT kProbe = WM_USER + 1;
    // With every bit set, a word cut to fewer bits on its way through the queue would no longer
    // compare equal.
    const WPARAM allOnes = ~WPARAM(0);
    MSG looked{}, again{}, taken{}, after{};
    BOOL more = TRUE;
    HWND window = nullptr;
    probe.driver.call([&] {
        window = tWindow;
        PostMessage(tWindow, kProbe, allOnes, reinterpret_cast<LPARAM>(&block));
        // All four peeks share one call with the post, so the program's own loop cannot take the
        // message in between. The filter from kProbe to kProbe keeps other messages out of the
        // result.
        PeekMessage(&looked, nullptr, kProbe, kProbe, PM_NOREMOVE);
        PeekMessage(&again, nullptr, kProbe, kProbe, PM_NOREMOVE);
        PeekMessage(&taken, nullptr, kProbe, kProbe, PM_REMOVE);
        more = PeekMessage(&after, nullptr, kProbe, kProbe, PM_REMOVE);
    });
    for (const MSG* m : {&looked, &again, &taken}) {
        EXPECT_EQ(m->hwnd, window);
        EXPECT_EQ(m->message, kProbe);
        EXPECT_EQ(m->wParam, allOnes);
        EXPECT_EQ(reinterpret_cast<int*>(m->lParam), &block);
    }
    EXPECT_FALSE(more);
}

TEST(Win32Facade, GetWindowPlacementAnswersTheRecordAProgramFillsInAndRefusesAnyOther)
{
    Probe probe;
    WINDOWPLACEMENT filled{}, wrong{};
    BOOL answered = FALSE, refused = TRUE;
    probe.driver.call([&] {
        // Minimizing first shows that the normal position is still the restored one: top 10 plus
        // height 200 gives bottom 210.
        ShowWindow(tWindow, SW_SHOWMINIMIZED);
        filled.length = 44; // what a program writes there
        answered = GetWindowPlacement(tWindow, &filled);
        // The record is 44 bytes: three 4-byte fields, two points of 8 and a rectangle of 16. Any
        // other length must be refused, with showCmd left at zero.
        wrong.length = 40;
        refused = GetWindowPlacement(tWindow, &wrong);
    });
    EXPECT_TRUE(answered);
    EXPECT_EQ(filled.showCmd, UINT(SW_SHOWMINIMIZED));
    EXPECT_EQ(filled.rcNormalPosition.left, 10);
    EXPECT_EQ(filled.rcNormalPosition.bottom, 210);
    EXPECT_FALSE(refused);
    EXPECT_EQ(wrong.showCmd, 0u);
}

TEST(Win32Facade, LoadStringGivesWhatFitsWithItsTerminatorAndNothingForAnUnknownNumber)
{
    struct Load {
        UINT id;
        int size;
        int length;
        std::string text;
    };
    // The size counts the terminator: 13 just holds the 12 characters, 6 leaves room for "Probe",
    // and 1 holds the terminator alone.
    const Load kLoads[] = {
        {kTitle, 55, 12, "Probe window"}, {kTitle, 13, 12, "Probe window"},
        {kTitle, 6, 5, "Probe"},          {kTitle, 1, 0, ""},
        {kTitle + 1, 55, 0, ""},
    };
    Probe probe;
    for (const Load& l : kLoads) {
        SCOPED_TRACE(std::to_string(l.id) + " into " + std::to_string(l.size));
        char buffer[64];
        // The filler makes a write at buffer[size] visible; sizes must stay below 64 for that
        // check to read inside the array.
        std::fill(std::begin(buffer), std::end(buffer), 'x');
        int length = -1;
        probe.driver.call([&] { length = LoadString(tInstance, l.id, buffer, l.size); });
        EXPECT_EQ(length, l.length);
        EXPECT_EQ(std::string(buffer), l.text);
        EXPECT_EQ(buffer[l.size], 'x') << "written past the buffer";
    }
}

} // namespace
