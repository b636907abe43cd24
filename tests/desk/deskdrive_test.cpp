// deskdrive's scripts, run in process against the demo.

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tools/deskdrive/script.h"

namespace {
// Runs the text as a script file would be read and returns the exit code, 0 for success. The
// messages are captured in a string stream and handed over only if the caller passes a place for
// them. The result of findProgram is dereferenced unchecked, so "demo" must be a known program.
int run(const std::string& text, std::string* errors = nullptr)
{
    std::istringstream script(text);
    std::ostringstream err;
    int code = deskdrive::runScript(*deskdrive::findProgram("demo"), script, err);
    if (errors)
        *errors = err.str();
    return code;
}
} // namespace

TEST(Deskdrive, RunsAScriptAndWritesAShotAndADump)
{
    // The code is asserted first because the checks below read files that the script writes to the
    // working directory. The script has no start line, yet its dump shows the demo's window.
    ASSERT_EQ(run("today 1996-04-26 # a comment\nkey ctrl+g\ntype abc\nclick 200 200\nwait 300\n"
                  "shot deskdrive_test.png\ndump deskdrive_test.json\nquit\n"),
              0);
    std::ifstream dump("deskdrive_test.json");
    std::stringstream text;
    text << dump.rdbuf();
    EXPECT_NE(text.str().find("\"text\": \"Desk demo\""), std::string::npos);
    EXPECT_NE(text.str().find("\"rect\": [100, 100, 500, 400]"), std::string::npos);
    EXPECT_TRUE(std::ifstream("deskdrive_test.png").good());
}

TEST(Deskdrive, ReportsScriptErrorsWithTheirLine)
{
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"key Hyper\n", "line 1: unknown key 'Hyper'"},
        {"start\ntoday 1996-01-01\n", "line 2: today must come before start"},
        {"wait soon\n", "line 1: wait wants a number"},
        {"fly 1 2\n", "line 1: unknown command 'fly'"},
    };
    for (const Case& c : cases) {
        std::string errors;
        EXPECT_NE(run(c.script, &errors), 0) << c.script;
        EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
    }
}

TEST(Deskdrive, KeyNamesTakeModifiers)
{
    auto press = deskdrive::parseKey("shift+tab");
    // A name that cannot be parsed gives an empty result, so this must stop the test before the
    // result is dereferenced.
    ASSERT_TRUE(press);
    EXPECT_EQ(press->key, desk::Key::Tab);
    EXPECT_EQ(press->modifiers, desk::kShift);
    EXPECT_EQ(deskdrive::parseKey("F12")->key, desk::functionKey(12));
    EXPECT_FALSE(deskdrive::parseKey("F13"));
}
