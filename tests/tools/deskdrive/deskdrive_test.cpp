// deskdrive's scripts, run in process against the demo.

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tools/deskdrive/script.h"

namespace {
int run(const std::string& text, std::string* errors = nullptr, const char* program = "demo")
{
    std::istringstream script(text);
    std::ostringstream err;
    int code = deskdrive::runScript(*deskdrive::findProgram(program), script, err);
    if (errors)
        *errors = err.str();
    return code;
}

// The entry of the dump's first window of `windowClass`: one line of the file.
std::string windowEntry(const std::string& dumpFile, const std::string& windowClass)
{
    std::ifstream dump(dumpFile);
    for (std::string line; std::getline(dump, line);)
        if (line.find("\"class\": \"" + windowClass + "\"") != std::string::npos)
            return line;
    return {};
}
} // namespace

TEST(Deskdrive, RunsAScriptAndWritesAShotAndADump)
{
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
    ASSERT_TRUE(press);
    EXPECT_EQ(press->key, desk::Key::Tab);
    EXPECT_EQ(press->modifiers, desk::kShift);
    EXPECT_EQ(deskdrive::parseKey("F12")->key, desk::functionKey(12));
    EXPECT_FALSE(deskdrive::parseKey("F13"));
}

TEST(Deskdrive, DumpsTheToolbarsButtonsAndTheStatusBarsParts)
{
    // The intro skipped where its movie is there; the calendar strip's click opens the
    // go-to-date dialog, and the chart loses the focus.
    ASSERT_EQ(run("today 1996-02-01\nwait 100\ntype s\nwait 100\n"
                  "dump bars_start.json\n"
                  "key ctrl+g\nclick 472 671\n"
                  "dump bars_dialog.json\n"
                  "key Escape\nkey alt+a\n"
                  "dump bars_menu.json\nquit\n",
                  nullptr, "wavelore32"),
              0);
    // The sixteen slots in order, 0 for a separator; Size 2 and, until Ctrl+G, Grid checked.
    const int slots[] = {0, 40002, 40003, 40005, 0,     0, 40004, 40015,
                         0, 40016, 40023, 40024, 40025, 0, 40017, 40022};
    auto buttons = [&](bool grid) {
        std::string out = "\"buttons\": [";
        for (int command : slots) {
            out += out.back() == '[' ? "" : ", ";
            bool checked = command == 40024 || (grid && command == 40016);
            out += command == 0 ? std::string("{\"separator\": true}")
                                : "{\"id\": " + std::to_string(command) +
                                      ", \"checked\": " + (checked ? "true" : "false") +
                                      ", \"enabled\": true}";
        }
        return out + "]";
    };
    EXPECT_NE(windowEntry("bars_start.json", "ToolbarWindow32").find(buttons(true)),
              std::string::npos);
    EXPECT_NE(windowEntry("bars_dialog.json", "ToolbarWindow32").find(buttons(false)),
              std::string::npos);

    // Part 0 ends 4 characters and 60 pixels short of the 880-pixel client; part 1 is the
    // date. Without the focus the chart reads "Ready"; an open menu shows its help line over
    // the parts.
    const std::string today = "{\"right\": -1, \"text\": \" 02/01/1996\"}";
    std::string start = windowEntry("bars_start.json", "msctls_statusbar32");
    EXPECT_NE(start.find("\"parts\": [{\"right\": 792, \"text\": "), std::string::npos) << start;
    EXPECT_NE(start.find(today), std::string::npos) << start;
    std::string dialog = windowEntry("bars_dialog.json", "msctls_statusbar32");
    EXPECT_NE(dialog.find("\"parts\": [{\"right\": 792, \"text\": \"Ready\"}, " + today + "]"),
              std::string::npos)
        << dialog;
    EXPECT_EQ(dialog.find("\"simple\""), std::string::npos) << dialog;
    EXPECT_NE(windowEntry("bars_menu.json", "msctls_statusbar32").find("\"simple\": "),
              std::string::npos);
}
