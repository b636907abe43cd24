// Message boxes: their own loop, the answer, the owner disabled meanwhile.

#include <algorithm>

#include <gtest/gtest.h>

#include "tests/desk/framed_program.h"

using frames::Program;
using Log = std::vector<std::string>;

namespace {

int answer = -1;

frames::Options boxOnKey()
{
    frames::Options options;
    answer = -1;
    options.handler = [](HWND window, UINT message, WPARAM wParam, LPARAM, LRESULT&) {
        if (message == WM_CHAR && wParam == 'm') {
            answer = MessageBox(window, "Too many clocks or timers", "Zidezevida", MB_ICONERROR);
            return true;
        }
        return false;
    };
    return options;
}

bool has(const Log& log, const std::string& entry)
{
    return std::find(log.begin(), log.end(), entry) != log.end();
}

struct BoxOnScreen {
    RECT rect{};
    bool found = false;
};

BoxOnScreen findBox(Program& program)
{
    BoxOnScreen box;
    program.ui([&] {
        HWND under = WindowFromPoint({512, 384});
        char name[64] = "";
        GetWindowText(under, name, sizeof name);
        box.found = std::string(name) == "Zidezevida";
        GetWindowRect(under, &box.rect);
    });
    return box;
}

} // namespace

TEST(MessageBox, RunsItsOwnLoopWithTheOwnerDisabledUntilOkAndAnswersIdok)
{
    Program program(boxOnKey());
    program.driver.key(desk::letterKey('m'));
    Log opened = program.settle();
    EXPECT_TRUE(has(opened, "enable 0"));
    EXPECT_EQ(answer, -1) << "still open";
    std::string dump = program.driver.dump();
    EXPECT_NE(dump.find("\"message\": \"Too many clocks or timers\""), std::string::npos);
    EXPECT_NE(dump.find("\"enabled\": false"), std::string::npos);

    BoxOnScreen box = findBox(program);
    ASSERT_TRUE(box.found) << "centred over its owner";
    EXPECT_NEAR((box.rect.left + box.rect.right) / 2, 512, 1);

    // The owner takes no clicks meanwhile; keys go to the box.
    program.driver.key(desk::letterKey('a'));
    EXPECT_FALSE(has(program.settle(), "command 40015 1"));
    program.driver.key(desk::Key::Enter);
    Log closed = program.settle();
    EXPECT_EQ(answer, IDOK);
    EXPECT_TRUE(has(closed, "enable 1"));
    HWND active = nullptr;
    program.ui([&] { active = GetActiveWindow(); });
    EXPECT_EQ(active, program.window);
}

TEST(MessageBox, ClosesWithSpaceEscapeOrAClickOnOk)
{
    Program program(boxOnKey());
    for (desk::Key key : {desk::Key::Space, desk::Key::Escape}) {
        answer = -1;
        program.driver.key(desk::letterKey('m'));
        program.settle();
        program.driver.key(key);
        program.settle();
        EXPECT_EQ(answer, IDOK);
    }
    answer = -1;
    program.driver.key(desk::letterKey('m'));
    program.settle();
    BoxOnScreen box = findBox(program);
    // OK sits centred at the foot of the box, 12 pixels above its lower edge.
    program.driver.click({(box.rect.left + box.rect.right) / 2, box.rect.bottom - 3 - 12 - 11});
    program.settle();
    EXPECT_EQ(answer, IDOK);
}

TEST(MessageBox, AProgramClosedWhileABoxIsOpenStillEnds)
{
    Program program(boxOnKey());
    program.driver.key(desk::letterKey('m'));
    program.settle();
    EXPECT_TRUE(program.driver.quit());
    EXPECT_EQ(answer, 0) << "the box went with its owner";
}
