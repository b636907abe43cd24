// The order in which the program takes its messages, and timers in virtual time.

#include <gtest/gtest.h>

#include "desk/desk.h"
#include "desk/winapi/module.h"
#include "tests/desk/test_window.h"

using desktest::log;
using desktest::Program;

namespace {
// Set inside each program's start-up and read by later steps. It sits outside the tests because
// the lambdas that use it capture nothing.
HWND window;
// Copies the log from index start to its end. Taking start just before the step under test leaves
// out whatever creating the window logged.
std::vector<std::string> since(std::size_t start)
{
    return {log().begin() + std::ptrdiff_t(start), log().end()};
}
} // namespace

TEST(Queue, SentComesAtOncePostedNextPaintAndTimerOnlyWhenNothingElseWaits)
{
    Program program([] { window = desktest::makeWindow(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100); });
    std::size_t start = log().size();
    program.ui([] {
        SetTimer(window, 7, 10, nullptr);
        desk::current().clock.advanceTo(10); // the timer is due now, before anything below
        PostMessage(window, WM_USER + 1, 0, 0);
        InvalidateRect(window, nullptr, TRUE);
        PostMessage(window, WM_USER + 2, 0, 0);
        SendMessage(window, WM_USER + 3, 0, 0);
        log().push_back("sent returned");
    });
    // The sent message is handled inside SendMessage, so it precedes "sent returned". The paint
    // follows user+2 although the window was invalidated before that message was posted, and the
    // timer comes last although it was due first.
    EXPECT_EQ(since(start), (std::vector<std::string>{"0: user+3", "sent returned", "0: user+1",
                                                      "0: user+2", "0: paint", "0: timer 7@10"}));
}

TEST(Queue, QuitArrivesWithItsExitCodeAfterThePostedMessages)
{
    desk::present::Headless driver;
    int seen = 0;
    driver.start([&] {
        return desk::winapi::runProgram([&] {
            desktest::registerRecorder();
            HWND w = desktest::makeWindow(WS_POPUP, 0, 0, 10, 10);
            PostMessage(w, WM_USER + 5, 0, 0);
            PostQuitMessage(42);
            MSG msg;
            // GetMessage returns 0 on the quit message, so the body doesn't run for it: seen keeps
            // WM_USER + 5 while msg.wParam holds the 42.
            while (GetMessage(&msg, nullptr, 0, 0))
                seen = int(msg.message);
            return int(msg.wParam);
        });
    });
    ASSERT_TRUE(driver.waitIdle());
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(driver.exitCode(), 42);
    EXPECT_EQ(seen, int(WM_USER + 5));
}

TEST(Timers, FireInOrderOfTheirDueTimesAsVirtualTimeAdvances)
{
    Program program([] {
        window = desktest::makeWindow(WS_POPUP | WS_VISIBLE, 0, 0, 10, 10);
        SetTimer(window, 1, 300, nullptr);
        SetTimer(window, 2, 500, nullptr);
    });
    std::size_t start = log().size();
    // One jump of 1000 must still fire each due time in turn: 300, 600 and 900 for timer 1, 500
    // and 1000 for timer 2.
    ASSERT_TRUE(program.driver.advance(1000));
    EXPECT_EQ(since(start),
              (std::vector<std::string>{"0: timer 1@300", "0: timer 2@500", "0: timer 1@600",
                                        "0: timer 1@900", "0: timer 2@1000"}));
    program.ui([] { KillTimer(window, 1); });
    start = log().size();
    // The clock goes from 1000 to 1600. Timer 1 would have been due at 1200 and 1500, so its
    // absence shows that KillTimer worked.
    ASSERT_TRUE(program.driver.advance(600));
    EXPECT_EQ(since(start), (std::vector<std::string>{"0: timer 2@1500"}));
}

TEST(Timers, CanBeRefusedAsWhenTheSystemHasNoneLeft)
{
    Program program([] { window = desktest::makeWindow(WS_POPUP | WS_VISIBLE, 0, 0, 10, 10); });
    // Starts nonzero so that the 0 checked below can only come from SetTimer.
    UINT_PTR made = 1;
    program.ui([&] {
        desk::current().timers.refuse(true);
        made = SetTimer(window, 200, 300, nullptr);
    });
    EXPECT_EQ(made, 0u);
}

TEST(Clock, LocalTimeIsTheVirtualClocksDate)
{
    Program program([] { desktest::makeWindow(WS_POPUP, 0, 0, 10, 10); });
    SYSTEMTIME t{};
    // 90,000 ms is a minute and a half.
    program.driver.advance(90'000);
    program.ui([&] { GetLocalTime(&t); });
    EXPECT_EQ(t.wYear, 1996);
    EXPECT_EQ(t.wMonth, 4);
    EXPECT_EQ(t.wDay, 26);
    // Days count from Sunday as 0, so 5 is Friday.
    EXPECT_EQ(t.wDayOfWeek, 5);
    EXPECT_EQ(t.wHour, 12);
    EXPECT_EQ(t.wMinute, 1);
}
