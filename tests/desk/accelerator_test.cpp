// Keys that stand for commands, with and without Ctrl.

#include <algorithm>

#include <gtest/gtest.h>

#include "tests/desk/framed_program.h"

using frames::Program;
using Log = std::vector<std::string>;

namespace {
// rfind with position 0 can match only at the very start, so this tests for a prefix. Other
// entries a key press leaves in the log are dropped.
Log commandsAndKeys(const Log& log)
{
    Log out;
    std::copy_if(log.begin(), log.end(), std::back_inserter(out), [](const std::string& e) {
        return e.rfind("command", 0) == 0 || e.rfind("keydown", 0) == 0;
    });
    return out;
}
} // namespace

// The last number of a command entry is 1 for an accelerator. 71 and 65 are the key codes of G and
// A, the same whatever the modifiers.
TEST(Accelerators, MatchingKeysBecomeCommandsMarkedAsAcceleratorsAndOthersStayKeys)
{
    struct Case {
        desk::Key key;
        desk::Modifiers modifiers;
        Log expected;
    };
    const Case cases[] = {
        {desk::letterKey('a'), 0, {"command 40015 1"}},
        {desk::letterKey('g'), desk::kControl, {"command 40016 1"}},
        {desk::Key::Right, 0, {"command 40007 1"}},
        // The modifiers must be as the table says: neither fewer nor more.
        {desk::letterKey('g'), 0, {"keydown 71"}},
        {desk::letterKey('a'), desk::kShift, {"keydown 65"}},
        {desk::letterKey('a'), desk::kControl, {"keydown 65"}},
    };
    Program program;
    for (const Case& c : cases) {
        program.driver.key(c.key, c.modifiers);
        // Each case expects a single entry, so settle has to return just what was logged since the
        // previous call.
        EXPECT_EQ(commandsAndKeys(program.settle()), c.expected)
            << "key " << int(c.key) << " with " << int(c.modifiers);
    }
}

TEST(Accelerators, DoNotActWhileAMessageBoxHasTheKeys)
{
    frames::Options options;
    // MessageBox returns only when the box is closed, so after the m key the program stays inside
    // the box's own message loop.
    options.handler = [](HWND window, UINT message, WPARAM wParam, LPARAM, LRESULT&) {
        if (message == WM_CHAR && wParam == 'm')
            MessageBox(window, "Stop", "Framed", MB_OK);
        return false;
    };
    Program program(options);
    // TranslateAccelerator asked by hand with a key the table knows.
    auto translates = [&program] {
        // Neither possible answer of the two checks, so a call that never ran would show up. The
        // value is returned right after ui, which therefore has to wait for the lambda.
        int taken = -1;
        program.ui([&] {
            // A plain A, which the test above shows becoming command 40015.
            MSG msg{program.window, WM_KEYDOWN, 'A', 1, 0, {0, 0}};
            HACCEL keys = LoadAccelerators(
                reinterpret_cast<HINSTANCE>(GetWindowLong(program.window, GWL_HINSTANCE)),
                MAKEINTRESOURCE(108));
            taken = TranslateAccelerator(program.window, keys, &msg);
        });
        return taken;
    };
    program.driver.key(desk::letterKey('m'));
    program.settle();
    EXPECT_EQ(translates(), 0) << "inside the box's loop";
    // Enter presses the OK button, which closes the box and brings the program's own loop back.
    program.driver.key(desk::Key::Enter);
    program.settle();
    EXPECT_EQ(translates(), 1) << "back in the program's loop";
}
