// F1 where the help file is missing or damaged: a word from the help viewer, and the program
// goes on.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "desk/desk.h"
#include "desk/dialog/message_box.h"
#include "desk/help/help_viewer.h"
#include "tests/media_files.h"
#include "tests/win32/movie/program.h"
#include "win32/resource_ids.h"

namespace {

using movietest::Program;
using movietest::WorkingFolder;

// The text of the message box that is active, or nothing.
std::string activeBox(Program& program)
{
    desk::Desk& desk = program.driver.desk();
    const std::string* text = desk::messageBoxText(desk, desk.input.active);
    return text != nullptr ? *text : std::string();
}

HWND activeWindow(Program& program)
{
    HWND active = nullptr;
    program.ui([&] { active = GetActiveWindow(); });
    return active;
}

bool viewerOpen(Program& program)
{
    bool open = false;
    program.ui([&] { open = desk::help::viewerView(program.driver.desk()).has_value(); });
    return open;
}

TEST(HelpFile, MissingOrDamagedF1SaysSoAndTheProgramGoesOn)
{
    const std::string random = media_test::noise(20000);
    struct Case {
        const char* what;
        std::optional<std::string> bytes; // of wavelore.hlp; none: no file
        const char* says;
    } cases[] = {
        {"missing", std::nullopt, "Cannot find or open the help file \"wavelore.hlp\"."},
        {"empty", "",
         "Cannot read the help file \"wavelore.hlp\": it is damaged or not a help file."},
        {"random", random,
         "Cannot read the help file \"wavelore.hlp\": it is damaged or not a help file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkingFolder folder({});
        if (c.bytes)
            folder.write("wavelore.hlp", *c.bytes);
        Program program;
        const HWND main = program.state().mainWindow;

        // In the main window F1 asks for the contents; in a dialog, for the dialog's topic.
        program.driver.key(desk::functionKey(1));
        program.driver.waitIdle();
        EXPECT_EQ(activeBox(program), c.says);
        program.driver.key(desk::Key::Enter);
        program.driver.waitIdle();
        EXPECT_FALSE(viewerOpen(program));
        EXPECT_EQ(activeWindow(program), main);

        program.command(win32::kCmdPerson);
        const HWND dialog = activeWindow(program);
        ASSERT_NE(dialog, main);
        program.driver.key(desk::functionKey(1));
        program.driver.waitIdle();
        EXPECT_EQ(activeBox(program), c.says);
        program.driver.key(desk::Key::Enter);
        program.driver.waitIdle();
        EXPECT_EQ(activeWindow(program), dialog) << "back in the dialog";
        program.driver.key(desk::Key::Escape);
        program.driver.waitIdle();
        EXPECT_EQ(activeWindow(program), main);
        EXPECT_FALSE(program.driver.finished());
    }
}

} // namespace
