// wavelore-query chart: the picture is the chart of wavelore32's window in the same state, pixel
// for pixel, and bad requests are refused as the other commands refuse them.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "desk/desk.h"
#include "tests/tools/query/chart_check.h"
#include "tests/win32/chart_driver.h"
#include "win32/resource_ids.h"

namespace {

namespace fs = std::filesystem;
using charttest::Chart;

using querytest::ChartCase;
using querytest::Outcome;
using querytest::Person;
using querytest::runCommand;
using querytest::scratchFile;

// The program in that state: started on the date, the people added, the grid as asked, the
// window sized so that its chart has that size, and the movie corner put away, for the movie
// is no part of a chart. Returns the chart, from the toolbar down to the status bar.
desk::Bitmap programChart(const ChartCase& c)
{
    Chart chart(c.year, c.month, c.day);
    for (const Person& p : c.people)
        chart.addPerson(p.name, p.year, p.month, p.day);
    // The grid command is sent only for a case without the grid, so the comparison relies on the
    // program starting with its grid shown.
    if (!c.grid)
        chart.command(win32::kCmdGrid);
    chart.ui([&] {
        const win32::ChartState& s = win32::chart();
        // A width of 0 keeps the size the window opens with, and the case's height is then not
        // looked at.
        if (c.width != 0) {
            RECT window{}, client{};
            GetWindowRect(s.mainWindow, &window);
            GetClientRect(s.mainWindow, &client);
            const win32::ChartGeometry g = win32::chartGeometry(s);
            const int chartHeight = s.statusTop - g.toolbarHeight;
            // SetWindowPos takes the outer size, so the window grows by what the chart lacks. With
            // a window 708 wide around a client of 700, a chart of 640 needs 708 + 640 - 700 =
            // 648. The height goes the same way, but measured from the toolbar to the status bar.
            // This holds as long as the frame and the bars keep their own sizes.
            SetWindowPos(s.mainWindow, nullptr, 0, 0,
                         window.right - window.left + c.width - client.right,
                         window.bottom - window.top + c.height - chartHeight, SWP_NOZORDER);
        }
        // There may be no movie window, and then nothing has to be hidden.
        if (s.movieWindow != nullptr)
            ShowWindow(s.movieWindow, SW_HIDE);
    });
    // The pixels are read below, so the new size and the hidden movie must be painted first.
    chart.repaint();
    // Asked for again, because the geometry used for the resizing dates from before it.
    const win32::ChartGeometry g = chart.geometry();
    const desk::Bitmap client = chart.driver.desk().windows.clientPixels(
        desk::WindowId(reinterpret_cast<std::uintptr_t>(chart.mainWindow())));
    desk::Bitmap shot(g.clientWidth, g.statusTop - g.toolbarHeight);
    // Row 0 of the picture is the client's row toolbarHeight; the last one is the row just above
    // statusTop.
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            shot.set(x, y, client.at(x, g.toolbarHeight + y));
    return shot;
}

// After the people come the grid and the chart's size, where 0 and 0 mean the size as opened.
const ChartCase kCases[] = {
    {"three people in the working window",
     1996,
     2,
     1,
     {{"Alice Lee", 1970, 3, 5}, {"Bob Smith", 1982, 11, 30}, {"Carol", 1990, 7, 14}},
     true,
     0,
     0},
    {"a smaller window without the grid", 2024, 12, 31, {{"Dora", 1999, 2, 28}}, false, 640, 400},
    {"five people, the fifth dashed, in a tall window",
     2000,
     2,
     29,
     {{"Ann", 1960, 1, 1},
      {"Ben", 1961, 2, 2},
      {"Cy", 1962, 3, 3},
      {"Di", 1963, 4, 4},
      {"Ed Wood", 1964, 5, 5}},
     true,
     900,
     600},
};

TEST(ChartCommand, IsTheProgramsChartInTheSameStatePixelForPixel)
{
    for (const ChartCase& c : kCases) {
        SCOPED_TRACE(c.what);
        querytest::expectChartCommandDraws(c, "win32", programChart(c));
    }
}

TEST(ChartCommand, BadRequestsAreRefusedWithStatus2AndNoFile)
{
    const std::string path = scratchFile("refused.png");
    const std::string folder = scratchFile("folder");
    fs::create_directories(folder);
    struct Refusal {
        std::vector<std::string> args;
        const char* message; // part of what standard error says
    };
    // Each request has one fault. As kCases draws charts of 640x400 and 900x600, it is the width
    // in 199x400 and the height in 800x4097 that are refused. The sign in +800x600 and the tail of
    // 800x600x are things a lenient number parser would let pass, and 99999999999 does not fit in
    // 32 bits, so it must not wrap round to a valid width.
    const Refusal refusals[] = {
        {{"--date", "1996-02-30", "--person", "Ann:1970-01-01", "--out", path},
         "Invalid date, please try again."},
        {{"--date", "1996-02-01", "--person", "Ann:1970-13-01", "--out", path},
         "Invalid date, please try again."},
        {{"--date", "1996-02-01", "--person", "Ann", "--out", path}, "NAME:YYYY-MM-DD"},
        {{"--date", "1996-02-01", "--person", ":1970-01-01", "--out", path}, "NAME:YYYY-MM-DD"},
        {{"--date", "1996-02-01", "--person", "   :1970-01-01", "--out", path}, "name"},
        {{"--date", "1996-02-01", "--person", "Ann:1970-01-01", "--size", "199x400", "--out", path},
         "The size must be"},
        {{"--date", "1996-02-01", "--person", "Ann:1970-01-01", "--size", "800x4097", "--out",
          path},
         "The size must be"},
        {{"--date", "1996-02-01", "--person", "Ann:1970-01-01", "--size", "800", "--out", path},
         "The size must be"},
        {{"--date", "1996-02-01", "--person", "Ann:1970-01-01", "--size", "x", "--out", path},
         "The size must be"},
        {{"--date", "1996-02-01", "--person", "Ann:1970-01-01", "--size", "+800x600", "--out",
          path},
         "The size must be"},
        {{"--date", "1996-02-01", "--person", "Ann:1970-01-01", "--size", "800x600x", "--out",
          path},
         "The size must be"},
        {{"--date", "1996-02-01", "--person", "Ann:1970-01-01", "--size", "99999999999x600",
          "--out", path},
         "The size must be"},
        {{"--date", "96-02-01", "--person", "Ann:1970-01-01", "--out", path},
         "Invalid date, please try again."},
        {{"--date", "1996-02-01", "--person", "Ann:1970-01-01", "--grid", "maybe", "--out", path},
         "--grid"},
        {{"--date", "1996-02-01", "--person", "Ann:1970-01-01", "--edition", "os2", "--out", path},
         "--edition"},
        {{"--date", "1996-02-01", "--person", "Ann:1970-01-01"}, "--out"},
    };
    for (const Refusal& r : refusals) {
        std::vector<std::string> args = r.args;
        args.insert(args.begin(), "chart");
        const Outcome run = runCommand(args);
        EXPECT_EQ(run.status, 2) << r.message;
        EXPECT_TRUE(run.err.starts_with("wavelore-query: ")) << run.err;
        EXPECT_NE(run.err.find(r.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        // The requests that name an output share this path, so a file left by one of them shows up
        // here at once.
        EXPECT_FALSE(fs::exists(path)) << r.message;
    }
    fs::remove_all(folder);
}

// The list ends with --out, so chartTo has only the value to append.
const std::vector<std::string> kAnn = {"chart",    "--date",         "1996-02-01",
                                       "--person", "Ann:1970-01-01", "--out"};

Outcome chartTo(const std::string& out)
{
    std::vector<std::string> args = kAnn;
    args.push_back(out);
    return runCommand(args);
}

TEST(ChartCommand, APictureThatMayNotBeWrittenIsRefusedWithTheSystemsReasonAndReplacesNothing)
{
    const std::string folder = scratchFile("reasons");
    fs::create_directories(folder);
    const std::string readOnly = folder + "/read-only.png";
    std::ofstream(readOnly) << "the old picture";
    fs::permissions(readOnly,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string dangling = folder + "/dangling.png";
    // The link's target is never created: the link is there, but following it finds nothing.
    fs::create_symlink(folder + "/nowhere.png", dangling);
    struct Case {
        std::string out;
        const char* reason;
    } cases[] = {
        {folder + "/no-such-folder/chart.png", "No such file or directory"},
        {folder, "Is a directory"},
        {"/dev/null", "Not a regular file"},
        // Also for a user who may replace any file: a file nobody may write stays.
        {readOnly, "Permission denied"},
        {dangling, "Is a link to a file that does not exist"},
    };
    for (const Case& c : cases) {
        const Outcome run = chartTo(c.out);
        EXPECT_EQ(run.status, 2) << c.out;
        // The whole text is compared, so a second message or a missing line end fails too.
        EXPECT_EQ(run.err, "wavelore-query: cannot write " + c.out + ": " + c.reason + "\n");
        EXPECT_EQ(run.out, "");
    }
    std::stringstream old;
    old << std::ifstream(readOnly).rdbuf();
    EXPECT_EQ(old.str(), "the old picture");
    // is_symlink looks at the link itself, whereas exists would follow it and find nothing.
    EXPECT_TRUE(fs::is_symlink(dangling));
    // The two entries are read-only.png and dangling.png. A temporary file left behind, or
    // nowhere.png written through the link, would make three.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);
    // Still a device, so no regular file was moved into its place.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    fs::remove_all(folder);
}

// As on a full disk: the file system takes the first bytes of the picture and no more. Ends
// the process with the command's status, having said what it said.
[[noreturn]] void chartOnAFullDisk(const std::string& path)
{
    // By default SIGXFSZ kills the process that writes past the limit. Ignored, it lets the write
    // fail with EFBIG, whose text is "File too large". Both the ignored signal and the limit pass
    // on to child processes.
    std::signal(SIGXFSZ, SIG_IGN);
    // The picture must be larger than these 1024 bytes, or the command would succeed.
    const rlimit limit{1024, 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    const Outcome run = chartTo(path);
    // EXPECT_EXIT matches its pattern against this process's standard error, so the captured text
    // is passed on there.
    std::fputs(run.err.c_str(), stderr);
    std::_Exit(run.status);
}

TEST(ChartCommand, AFullDiskIsToldWithTheSystemsReasonAndLeavesNoPartOfThePicture)
{
    // In this style the child starts the test program anew and runs this test again up to
    // EXPECT_EXIT, so the folder may already exist when it gets to create_directories, which
    // accepts that.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string folder = scratchFile("full");
    fs::create_directories(folder);
    EXPECT_EXIT(chartOnAFullDisk(folder + "/chart.png"), testing::ExitedWithCode(2),
                "^wavelore-query: cannot write .*/chart.png: File too large\n$");
    // Neither the first 1024 bytes nor a temporary file may stay.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 0);
    fs::remove_all(folder);
}

TEST(ChartCommand, OutDashWritesThePictureToTheStandardOutput)
{
    const std::string path = scratchFile("as-file.png");
    ASSERT_EQ(chartTo(path).status, 0);
    std::stringstream file;
    file << std::ifstream(path, std::ios::binary).rdbuf();
    // Removed once its bytes are in memory; the second run has only the standard output to write
    // to.
    fs::remove(path);
    const Outcome run = chartTo("-");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out.starts_with("\x89PNG\r\n"));
    EXPECT_EQ(run.out, file.str());
    // The dash must not be taken for the name of a file in the working directory.
    EXPECT_FALSE(fs::exists("-"));
}

TEST(ChartCommand, HelpNamesEveryOption)
{
    // Asked for, the help is a success and goes to the standard output, unlike the refusals with
    // status 2.
    const Outcome run = runCommand({"chart", "--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--date", "--person", "--edition", "--grid", "--size", "--out"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

} // namespace
