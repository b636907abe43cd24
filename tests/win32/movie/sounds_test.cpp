// The sounds of the Windows programs: the dialogs greeting the user, and the shutdown chord.

#include <gtest/gtest.h>

#include "desk/multimedia/sounds.h"
#include "tests/media_files.h"
#include "tests/win32/movie/program.h"
#include "win32/resource_ids.h"

namespace {

using desk::media::Heard;
using movietest::Program;
using movietest::WorkingFolder;

// The log grows as the program runs and covers its whole life, so tests compare its size or look
// at its last entry. It is a reference to the live list, not a snapshot.
const std::deque<desk::media::SoundRequest>& asked(Program& program)
{
    return desk::soundRequests(program.driver.desk());
}

void closeDialog(Program& program)
{
    program.driver.key(desk::Key::Escape);
    program.driver.waitIdle();
}

// Each dialog must add exactly one request. The About case has to stay last, because the check
// after the loop expects the newest request to be the stop that closing it adds.
TEST(Sounds, EachDialogGreetsWithItsSoundAndTheAboutBoxCutsItsOwnOff)
{
    struct Case {
        int command;
        const char* file;
        bool noDefault;
    } cases[] = {
        {win32::kCmdPerson, "ding.wav", false},
        {win32::kCmdGoToDate, "ding.wav", false},
        {win32::kCmdSearch, "ding.wav", false},
        {win32::kCmdAbout, "chimes.wav", true},
    };
    WorkingFolder folder({"ding.wav", "chimes.wav"});
    Program program;
    program.type("s");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The size is taken anew for each case, since earlier dialogs have already left their
        // requests in the log.
        std::size_t before = asked(program).size();
        program.command(c.command);
        // A fatal check, because back() on an empty deque is undefined.
        ASSERT_EQ(asked(program).size(), before + 1);
        const desk::media::SoundRequest& request = asked(program).back();
        EXPECT_EQ(request.file, c.file);
        EXPECT_EQ(request.heard, Heard::File);
        EXPECT_FALSE(request.flags.wait) << "asynchronously";
        EXPECT_EQ(request.flags.noDefault, c.noDefault);
        closeDialog(program);
    }
    ASSERT_FALSE(asked(program).empty());
    EXPECT_TRUE(asked(program).back().stop) << "closing the About box stops its chimes";
}

// With neither file in the folder, the noDefault flag decides: the date dialog's request lacks it
// and falls back to the default tone, while the About box sets it and stays silent. The total of 2
// also shows that closing the date dialog asks for nothing.
TEST(Sounds, AMissingDingPlaysTheDefaultSoundAndMissingChimesPlayNothing)
{
    WorkingFolder folder({});
    Program program;
    program.command(win32::kCmdGoToDate);
    ASSERT_EQ(asked(program).size(), 1u);
    EXPECT_EQ(asked(program).back().heard, Heard::DefaultTone);
    closeDialog(program);
    program.command(win32::kCmdAbout);
    ASSERT_EQ(asked(program).size(), 2u);
    EXPECT_EQ(asked(program).back().heard, Heard::Nothing);
    closeDialog(program);
}

TEST(Sounds, ADamagedOrEndlessDingIsSilentAndTheDialogOpens)
{
    // A header of one sample a second, the one that once converted into gigabytes; five
    // minutes of an ordinary sound; and bytes that are no sound at all.
    const std::string files[] = {
        media_test::waveBytes({.rate = 1}),
        media_test::waveBytes({.dataBytes = 5 * 60 * 22050 * 2}),
        std::string(3000, '\x5a'),
        "",
    };
    // Every round has a new folder and a new program, so the log starts empty and one request is
    // the right total. The second file carries 5 * 60 * 22050 * 2 = 13,230,000 bytes of data.
    for (const std::string& bytes : files) {
        SCOPED_TRACE(bytes.size());
        WorkingFolder folder({});
        folder.write("ding.wav", bytes);
        Program program;
        program.type("s");
        program.command(win32::kCmdPerson);
        ASSERT_EQ(asked(program).size(), 1u);
        // A file that is present but unusable gives silence, unlike a missing one, which gives the
        // default tone.
        EXPECT_EQ(asked(program).back().heard, Heard::Nothing);
        HWND dialog = nullptr;
        // GetActiveWindow answers for the calling thread, so it has to be asked through ui().
        program.ui([&] { dialog = GetActiveWindow(); });
        EXPECT_NE(dialog, program.state().mainWindow) << "the person dialog is open";
        closeDialog(program);
    }
}

TEST(Sounds, ShuttingDownPlaysTheChordWithoutWaiting)
{
    WorkingFolder folder({"chord.wav"});
    Program program;
    program.type("s");
    // Quitting here and not in the destructor leaves the driver and its desk alive, so the log can
    // still be read after the program has ended.
    ASSERT_TRUE(program.driver.quit());
    ASSERT_FALSE(asked(program).empty());
    const desk::media::SoundRequest& request = asked(program).back();
    EXPECT_EQ(request.file, "chord.wav");
    EXPECT_EQ(request.heard, Heard::File);
    EXPECT_TRUE(request.flags.noWait);
    EXPECT_FALSE(request.flags.wait);
}

} // namespace
