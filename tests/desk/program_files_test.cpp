// A program's own files are found in the working directory, beside the executable, or in the
// installed data folder, in that order; a name found nowhere is opened as it was given.

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "desk/program_files.h"

namespace {

namespace fs = std::filesystem;

// A working folder and an install prefix with bin/ and share/wavelore/, all empty.
class ProgramFilesTest : public testing::Test {
protected:
    void SetUp() override
    {
        root_ = fs::path(testing::TempDir()) /
                ("program-files-" + std::to_string(getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        for (const fs::path& folder : {working(), bin(), share()})
            fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path working() const { return root_ / "work"; }
    fs::path bin() const { return root_ / "usr" / "bin"; }
    fs::path share() const { return root_ / "usr" / "share" / "wavelore"; }
    desk::ProgramFolders folders() const { return {working(), bin()}; }

    static void put(const fs::path& file) { std::ofstream(file) << "x"; }

    fs::path root_;
};

TEST_F(ProgramFilesTest, TheFirstPlaceThatHoldsTheFileWins)
{
    const fs::path places[] = {working(), bin(), share()};
    struct Case {
        bool holds[3]; // working directory, beside the program, installed data folder
        int found;
    };
    const Case cases[] = {
        {{true, false, false}, 0}, {{false, true, false}, 1}, {{false, false, true}, 2},
        {{true, true, true}, 0},   {{false, true, true}, 1},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i) {
            fs::remove(places[i] / "ding.wav");
            if (c.holds[i])
                put(places[i] / "ding.wav");
        }
        EXPECT_EQ(desk::findProgramFile("ding.wav", folders()),
                  (places[c.found] / "ding.wav").string())
            << c.holds[0] << c.holds[1] << c.holds[2];
    }
}

TEST_F(ProgramFilesTest, AFileFoundNowhereKeepsItsName)
{
    EXPECT_EQ(desk::findProgramFile("wavelore.hlp", folders()), "wavelore.hlp");
    // A folder of that name is no file.
    fs::create_directories(working() / "wavelore.hlp");
    fs::create_directories(bin() / "wavelore.hlp");
    EXPECT_EQ(desk::findProgramFile("wavelore.hlp", folders()), "wavelore.hlp");
    // An executable whose folder is unknown looks in the working directory only.
    put(share() / "wavelore.hlp");
    EXPECT_EQ(desk::findProgramFile("wavelore.hlp", {working(), {}}), "wavelore.hlp");
}

TEST_F(ProgramFilesTest, OnlyBareNamesAreLookedUp)
{
    put(share() / "chord.wav");
    put(bin() / "wavelore.avi");
    const std::string names[] = {
        "../share/wavelore/chord.wav",     "bin/wavelore.avi", "", ".", "..", "/etc/passwd",
        std::string("wavelore.avi\0x", 14)};
    for (const std::string& name : names)
        EXPECT_EQ(desk::findProgramFile(name, folders()), name) << name;
}

TEST(ProgramFolders, TheExecutableFolderHoldsThisProgram)
{
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "under node the program is a script, and there is no /proc/self/exe";
#endif
    EXPECT_TRUE(fs::is_regular_file(desk::executableFolder() / program_invocation_short_name));
    EXPECT_TRUE(desk::programFolders().working.empty());
}

} // namespace
