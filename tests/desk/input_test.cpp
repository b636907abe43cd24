// Mouse input reaching the window under the pointer; focus and activation.

#include <algorithm>

#include <gtest/gtest.h>

#include "tests/desk/test_window.h"

using desktest::log;
using desktest::Program;

namespace {
// Set by the setup lambdas given to Program, which capture nothing and so can reach only globals.
// Each test sets the handles it uses before it reads them.
HWND left, right, first, second;
bool has(const std::string& entry)
{
    return std::find(log().begin(), log().end(), entry) != log().end();
}
// Copies the entries from index start on, so the copy stays as it is while the log grows. The
// tests take log().size() just before the input, which keeps the messages of window creation out
// of what they check. start must not exceed the log's size.
std::vector<std::string> since(std::size_t start)
{
    return {log().begin() + std::ptrdiff_t(start), log().end()};
}
} // namespace

TEST(Mouse, AClickReachesTheChildUnderThePointerInItsClientCoordinates)
{
    Program program([] {
        HWND parent = desktest::makeWindow(WS_POPUP | WS_VISIBLE, 100, 100, 300, 100);
        left = desktest::makeWindow(WS_CHILD | WS_VISIBLE, 0, 0, 150, 100, parent, 1);
        right = desktest::makeWindow(WS_CHILD | WS_VISIBLE, 150, 0, 150, 100, parent, 2);
    });
    std::size_t start = log().size();
    // The point is on the screen: 260 less the parent's 100 and the child's 150 gives x 10, and
    // 120 less 100 gives y 20.
    program.driver.click({100 + 160, 100 + 20});
    ASSERT_TRUE(program.driver.waitIdle());
    auto seen = since(start);
    EXPECT_NE(std::find(seen.begin(), seen.end(), "2: lbuttondown 10,20"), seen.end());
    // rfind with position 0 matches only at the start of an entry, so this counts what window 1
    // logged during the click.
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                            [](const std::string& e) { return e.rfind("1:", 0) == 0; }),
              0);

    start = log().size();
    // Two presses at one place: the first is logged as an ordinary button down, the second as a
    // double click.
    program.driver.doubleClick({100 + 20, 100 + 30});
    ASSERT_TRUE(program.driver.waitIdle());
    seen = since(start);
    EXPECT_NE(std::find(seen.begin(), seen.end(), "1: lbuttondown 20,30"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "1: lbuttondblclk 20,30"), seen.end());
}

TEST(Focus, ClickingAnotherWindowMovesActivationAndFocusInOrder)
{
    Program program([] {
        first = desktest::makeWindow(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
        SetWindowLong(first, GWL_ID, 1);
        second = desktest::makeWindow(WS_POPUP | WS_VISIBLE, 200, 0, 100, 100);
        SetWindowLong(second, GWL_ID, 2);
        // Gives the click a change to make. It runs before start is taken, so its own focus
        // messages are not counted.
        SetActiveWindow(first);
    });
    std::size_t start = log().size();
    program.driver.click({250, 50});
    ASSERT_TRUE(program.driver.waitIdle());
    auto seen = since(start);
    std::vector<std::string> focus;
    for (const std::string& e : seen)
        if (e.find("focus") != std::string::npos || e.find("activate") != std::string::npos)
            focus.push_back(e);
    // The order matters as much as the entries: the old window is deactivated before the new one
    // is activated, and only then does the focus move. The 2 is WA_CLICKACTIVE, activation by the
    // mouse.
    EXPECT_EQ(focus, (std::vector<std::string>{"1: activate 0", "2: activate 2", "1: killfocus",
                                               "2: setfocus"}));
    HWND active = nullptr, focused = nullptr;
    // Both calls answer for the thread that makes them, so they are asked through the program.
    program.ui([&] {
        active = GetActiveWindow();
        focused = GetFocus();
    });
    EXPECT_EQ(active, second);
    EXPECT_EQ(focused, second);
}

TEST(Keyboard, KeysFindTheFocusWhenTakenAndTranslateIntoCharacters)
{
    Program program([] {
        HWND parent = desktest::makeWindow(WS_POPUP | WS_VISIBLE, 0, 0, 300, 100);
        first = desktest::makeWindow(WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, parent, 1);
        second = desktest::makeWindow(WS_CHILD | WS_VISIBLE, 100, 0, 100, 100, parent, 2);
        SetFocus(first);
    });
    std::size_t start = log().size();
    program.driver.type("a");
    // The letter must be handled before the focus moves, or it would go to the second window.
    ASSERT_TRUE(program.driver.waitIdle());
    program.ui([] { SetFocus(second); });
    program.driver.key(desk::Key::Right);
    ASSERT_TRUE(program.driver.waitIdle());
    auto seen = since(start);
    EXPECT_TRUE(std::find(seen.begin(), seen.end(), "1: keydown 65") != seen.end());
    EXPECT_TRUE(std::find(seen.begin(), seen.end(), "1: char a") != seen.end());
    EXPECT_TRUE(std::find(seen.begin(), seen.end(), "2: keydown 39") != seen.end());
    EXPECT_FALSE(has("2: char a"));
}
