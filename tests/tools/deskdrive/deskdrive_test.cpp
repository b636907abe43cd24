// deskdrive's scripts, run in process against the demo.

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "desk/present/headless.h"
#include "desk/winapi/module.h"
#include "tests/tools/deskdrive/child_process.h"
#include "tools/deskdrive/command_line.h"
#include "tools/deskdrive/crash_report.h"
#include "tools/deskdrive/script.h"
#include "win32/chart_state.h"
#include "win32/search_dialog.h"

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

// A file of this test's own in the temporary folder, for a script's shot or dump.
std::string scratch(const std::string& name)
{
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    return testing::TempDir() + "deskdrive-" + std::to_string(getpid()) + "-" + test->name() + "-" +
           name;
}

// A script of these lines.
std::string lines(std::initializer_list<std::string> commands)
{
    std::string script;
    for (const std::string& command : commands)
        script += command + "\n";
    return script;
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
    const std::string shot = scratch("shot.png"), dump = scratch("dump.json");
    ASSERT_EQ(run(lines({"today 1996-04-26 # a comment", "key ctrl+g", "type abc", "click 200 200",
                         "wait 300", "shot " + shot, "dump " + dump, "quit"})),
              0);
    std::stringstream text;
    text << std::ifstream(dump).rdbuf();
    EXPECT_NE(text.str().find("\"text\": \"Desk demo\""), std::string::npos);
    EXPECT_NE(text.str().find("\"rect\": [100, 100, 500, 400]"), std::string::npos);
    EXPECT_TRUE(std::ifstream(shot).good());
    std::filesystem::remove(shot);
    std::filesystem::remove(dump);
}

TEST(Deskdrive, ReportsScriptErrorsWithTheirLine)
{
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"key Hyper\n", "line 1: unknown key 'Hyper'"},
        {"key Right Left\n", "line 1: unknown key 'Right Left'"},
        {"start\ntoday 1996-01-01\n", "line 2: today must come before start"},
        {"today 2000-02-30\n", "line 1: today wants a real date as YYYY-MM-DD"},
        {"today 0000-01-01\n", "line 1: today wants a real date"},
        {"today 10000-01-01\n", "line 1: today wants a real date"},
        {"today 1996-4-26\n", "line 1: today wants a real date"},
        {"today 1996-04-26 noon\n", "line 1: today wants a real date"},
        {"today\n", "line 1: today wants a real date"},
        {"wait soon\n", "line 1: wait wants a number"},
        {"wait 300x\n", "line 1: wait wants a number"},
        {"wait 0x10\n", "line 1: wait wants a number"},
        {"wait -5\n", "line 1: wait wants a number"},
        {"wait 100 200\n", "line 1: wait wants a number"},
        {"wait 99999999999999999999\n", "line 1: wait wants a number"},
        {"wait 86400001\n", "line 1: wait wants a number of milliseconds, 0 to 86400000 (a day)"},
        {"wait 9223372036854775807\n", "line 1: wait wants a number of milliseconds, 0 to"},
        {"click 10 20x\n", "line 1: click wants X and Y"},
        {"move 10\n", "line 1: move wants X and Y"},
        {"dclick 1 2 3\n", "line 1: dclick wants X and Y"},
        {"rclick 1 99999999999\n", "line 1: rclick wants X and Y"},
        {"shot\n", "line 1: shot wants a file name"},
        {"fly 1 2\n", "line 1: unknown command 'fly'"},
    };
    for (const Case& c : cases) {
        std::string errors;
        EXPECT_EQ(run(c.script, &errors), 2) << c.script;
        EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
    }
}

// A folder of this test's own, gone when the test ends.
struct ScratchFolder {
    ScratchFolder() { std::filesystem::create_directories(path); }
    ~ScratchFolder() { std::filesystem::remove_all(path); }
    std::string operator/(const std::string& name) const { return path + "/" + name; }
    std::string path = scratch("folder");
};

TEST(Deskdrive, AShotReplacesOnlyARegularFileItMayWriteAndAFailedWriteIsAnError)
{
    ScratchFolder folder;
    const std::string pipe = folder / "pipe.png", device = folder / "null.png",
                      inner = folder / "folder.png", readOnly = folder / "read-only.png";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_directory(inner);
    std::ofstream(readOnly) << "kept";
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
    std::vector<std::pair<std::string, std::string>> refused{
        {pipe, "Not a regular file"},
        {inner, "Is a directory"},
        {readOnly, "Permission denied"},
        {folder / "no-such-folder/shot.png", "No such file or directory"}};
    // A device of our own (as /dev/null is), where the test may make one.
    const bool madeDevice = mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    if (madeDevice)
        refused.emplace_back(device, "Not a regular file");
    for (const auto& [target, reason] : refused) {
        std::string errors;
        EXPECT_EQ(run(lines({"shot " + target}), &errors), 2) << target;
        EXPECT_NE(errors.find("line 1: cannot write " + target + ": " + reason + "\n"),
                  std::string::npos)
            << errors;
    }
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_all);
    std::filesystem::remove(readOnly);
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_TRUE(std::filesystem::is_directory(inner));
    EXPECT_TRUE(std::filesystem::is_empty(inner));
    if (madeDevice) {
        EXPECT_TRUE(std::filesystem::is_character_file(device));
    }

    // A regular file is replaced by the picture, and through a link the file it points to.
    const std::string old = folder / "old.png", link = folder / "link.png";
    std::ofstream(old) << "not a picture";
    std::filesystem::create_symlink(old, link);
    ASSERT_EQ(run(lines({"shot " + link, "shot " + old})), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    std::string head(8, '\0');
    std::ifstream(old, std::ios::binary).read(head.data(), 8);
    EXPECT_EQ(head, "\x89PNG\r\n\x1a\n");

    // A full device takes nothing: the dump says so.
    std::string errors;
    EXPECT_EQ(run(lines({"dump /dev/full"}), &errors), 2);
    EXPECT_NE(errors.find("line 1: cannot write /dev/full"), std::string::npos) << errors;
    // Nothing else was left in the folder: no partial picture.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected{"folder.png", "link.png", "old.png", "pipe.png"};
    if (madeDevice)
        expected.insert(expected.begin() + 2, "null.png");
    EXPECT_EQ(left, expected);
}

TEST(DeskdriveCommandLine, RefusesWhatItDoesNotUnderstandWithTwo)
{
    ScratchFolder folder;
    const std::string script = folder / "script.txt";
    std::ofstream(script) << "wait 10\n";
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{}, "PROGRAM is required"},
        {{"demo", script, "extra"}, "The following argument was not expected: extra"},
        {{"--fast", "demo"}, "not expected: --fast"},
        {{"calculator"}, "deskdrive: no program named 'calculator'; there are: demo"},
        {{"demo", folder.path}, "deskdrive: " + folder.path + " is a folder, not a script"},
        {{"demo", folder / "missing.txt"}, "deskdrive: cannot read " + folder / "missing.txt"},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv{"deskdrive"};
        for (const std::string& arg : c.args)
            argv.push_back(arg.c_str());
        std::istringstream in("quit\n");
        std::ostringstream out, err;
        EXPECT_EQ(deskdrive::runCommandLine(int(argv.size()), argv.data(), in, out, err), 2)
            << c.message;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }

    // What it understands: a script file, standard input, and --help.
    for (const std::vector<const char*>& argv :
         {std::vector<const char*>{"deskdrive", "demo", script.c_str()},
          {"deskdrive", "demo", "-"},
          {"deskdrive", "demo"},
          {"deskdrive", "--help"},
          {"deskdrive", "--version"}}) {
        std::istringstream in("wait 10\n");
        std::ostringstream out, err;
        EXPECT_EQ(deskdrive::runCommandLine(int(argv.size()), argv.data(), in, out, err), 0)
            << err.str();
        EXPECT_EQ(err.str(), "");
    }
}

TEST(Deskdrive, HelpFitsEightyColumnsAFullStandardOutputIsAnErrorAndItNamesItsVersion)
{
    std::string help;
    FILE* pipe = popen(DESKDRIVE_PATH " --help", "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe))
        help += buffer;
    EXPECT_EQ(pclose(pipe), 0);
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size(), 80u) << line;

    pipe = popen("(" DESKDRIVE_PATH " --help >/dev/full) 2>&1", "r");
    ASSERT_NE(pipe, nullptr);
    std::string said;
    while (std::fgets(buffer, sizeof buffer, pipe))
        said += buffer;
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_EQ(said, "deskdrive: cannot write the standard output: No space left on device\n");

    std::istringstream in;
    std::ostringstream out, err;
    const char* const version[] = {"deskdrive", "--version"};
    EXPECT_EQ(deskdrive::runCommandLine(2, version, in, out, err), 0);
    EXPECT_EQ(out.str(), "deskdrive 2.0\n");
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
    const std::string startFile = scratch("start.json"), dialogFile = scratch("dialog.json"),
                      menuFile = scratch("menu.json");
    ASSERT_EQ(run(lines({"today 1996-02-01", "wait 100", "type s", "wait 100", "dump " + startFile,
                         "key ctrl+g", "click 472 671", "dump " + dialogFile, "key Escape",
                         "key alt+a", "dump " + menuFile, "quit"}),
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
    EXPECT_NE(windowEntry(startFile, "ToolbarWindow32").find(buttons(true)), std::string::npos);
    EXPECT_NE(windowEntry(dialogFile, "ToolbarWindow32").find(buttons(false)), std::string::npos);

    // Part 0 ends 4 characters and 60 pixels short of the 880-pixel client; part 1 is the
    // date. Without the focus the chart reads "Ready"; an open menu shows its help line over
    // the parts.
    const std::string today = "{\"right\": -1, \"text\": \" 02/01/1996\"}";
    std::string start = windowEntry(startFile, "msctls_statusbar32");
    EXPECT_NE(start.find("\"parts\": [{\"right\": 792, \"text\": "), std::string::npos) << start;
    EXPECT_NE(start.find(today), std::string::npos) << start;
    std::string dialog = windowEntry(dialogFile, "msctls_statusbar32");
    EXPECT_NE(dialog.find("\"parts\": [{\"right\": 792, \"text\": \"Ready\"}, " + today + "]"),
              std::string::npos)
        << dialog;
    EXPECT_EQ(dialog.find("\"simple\""), std::string::npos) << dialog;
    EXPECT_NE(windowEntry(menuFile, "msctls_statusbar32").find("\"simple\": "), std::string::npos);
    for (const std::string& file : {startFile, dialogFile, menuFile})
        std::filesystem::remove(file);
}

namespace {

// The search dialog of a wavelore32 run by a script, read between its lines.
struct ScriptedSearch {
    std::ostringstream errors;
    deskdrive::ScriptRun run{*deskdrive::findProgram("wavelore32"), errors};

    int line(const std::string& text) { return run.line(text); }
    HWND dialog()
    {
        HWND found = nullptr;
        run.driver()->call([&] { found = win32::chart().searchDialog; });
        return found;
    }
    RECT rectOf(int id)
    {
        RECT r{};
        run.driver()->call([&] { GetWindowRect(GetDlgItem(win32::chart().searchDialog, id), &r); });
        return r;
    }
    // A script's click at a point of a control, from its top left; at its centre without one.
    std::string click(int id, std::optional<desk::Point> from = std::nullopt)
    {
        RECT r = rectOf(id);
        desk::Point at = from ? desk::Point{r.left + from->x, r.top + from->y}
                              : desk::Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        return "click " + std::to_string(at.x) + " " + std::to_string(at.y);
    }
    int listed()
    {
        LRESULT n = 0;
        run.driver()->call([&] {
            n = SendDlgItemMessage(win32::chart().searchDialog, win32::kSearchResults, LB_GETCOUNT,
                                   0, 0);
        });
        return int(n);
    }
};

} // namespace

TEST(Deskdrive, InputGivenAtOnceReachesTheSearchWhileItListsAndCloseEndsIt)
{
    ScriptedSearch s;
    for (const char* text :
         {"today 1996-02-01", "wait 100", "type s", "wait 100", "key ctrl+p", "type Bob Roe",
          "key tab", "type 01", "type 15", "type 1980", "key alt+a", "key escape", "key ctrl+s"})
        ASSERT_EQ(s.line(text), 0) << text << s.errors.str();
    ASSERT_NE(s.dialog(), nullptr);
    // Physical tops alone over 999 months: the lower arrows take the other two round to none.
    for (int upDown : {win32::kSearchEmotionalUpDown, win32::kSearchIntellectualUpDown}) {
        RECT r = s.rectOf(upDown);
        ASSERT_EQ(
            s.line(s.click(upDown, desk::Point{(r.right - r.left) / 2, r.bottom - r.top - 3})), 0);
    }
    for (std::string text : {s.click(win32::kSearchMonths), std::string("key home"),
                             std::string("key shift+end"), std::string("type 999")})
        ASSERT_EQ(s.line(text), 0) << text;

    // Search given at once lets the next lines join in while the walk lists (the whole walk
    // lists 1304 dates): the go-to-date dialog opens inside the walk, which waits there with a
    // few dates listed; Esc ends that dialog, and Close behind it the walk and the search dialog.
    const std::string close = s.click(win32::kSearchClose);
    ASSERT_EQ(s.line("& key alt+s"), 0);
    ASSERT_EQ(s.line("& click 500 70"), 0); // the main window's caption
    ASSERT_EQ(s.line("key d"), 0);
    ASSERT_NE(s.dialog(), nullptr);
    const int meanwhile = s.listed();
    EXPECT_GT(meanwhile, 0);
    EXPECT_LT(meanwhile, 1304);
    ASSERT_EQ(s.line("& key escape"), 0);
    ASSERT_EQ(s.line(close), 0);
    EXPECT_EQ(s.dialog(), nullptr);
    EXPECT_EQ(s.run.finish(), 0) << s.errors.str();
}

TEST(Deskdrive, AtOnceIsForInputOnly)
{
    for (const char* script : {"& wait 100\n", "& shot x.png\n", "& quit\n", "&\n"}) {
        std::string errors;
        EXPECT_EQ(run(script, &errors), 2) << script;
        EXPECT_NE(errors.find("line 1: & gives only key, type, move, click, dclick or rclick"),
                  std::string::npos)
            << errors;
    }
    // Input given at once still reaches the program, at the next line that waits.
    EXPECT_EQ(run(lines({"& key ctrl+g", "& type abc", "wait 100", "quit"})), 0);
}

namespace {

// A program that answers until it is clicked, and then paints for ever.
std::atomic<long> busyPaints{0};

LRESULT CALLBACK busyProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_LBUTTONDOWN)
        for (;; ++busyPaints) {
            HDC dc = GetDC(window);
            TextOut(dc, 10, 10, "busy", 4);
            ReleaseDC(window, dc);
        }
    return DefWindowProc(window, message, wParam, lParam);
}

int busyWhenClicked()
{
    return desk::winapi::runProgram([] {
        WNDCLASS wc{};
        wc.lpfnWndProc = busyProcedure;
        wc.lpszClassName = "Busy";
        RegisterClass(&wc);
        CreateWindowEx(0, "Busy", "Busy", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                       nullptr, nullptr, nullptr);
        MSG msg;
        while (GetMessage(&msg, nullptr, 0, 0))
            DispatchMessage(&msg);
        return 0;
    });
}

// deskdrive's run of a script, in a process of its own, the way the command runs it.
randominput::ChildEnd runAlone(const deskdrive::ProgramInfo& program, const std::string& script,
                               std::chrono::milliseconds patience = deskdrive::kPatience)
{
    return randominput::runInChild(
        [&](std::ostream&) {
            deskdrive::reportCrashes();
            std::istringstream in(script);
            const int code = deskdrive::runScript(program, in, std::cerr, patience);
            // Were the driver to come back with the program still running, the program would
            // go on: let it paint once more before the process ends.
            for (const long seen = busyPaints;
                 busyPaints == seen && program.entry == busyWhenClicked;)
                std::this_thread::yield();
            return code;
        },
        120);
}

template <int Signal>
int crashBy()
{
    raise(Signal);
    return 0;
}

} // namespace

TEST(Deskdrive, AProgramThatStaysBusyIsReportedAndLeftAtOnce)
{
    // Its thread still paints when the driver gives up: nothing it uses may be freed under it.
    const randominput::ChildEnd end =
        runAlone({"busy", busyWhenClicked}, lines({"click 100 100", "key a", "quit"}),
                 std::chrono::milliseconds(300));
    EXPECT_EQ(end.status, 3) << end.errors;
    EXPECT_EQ(end.errors, "deskdrive: line 1: the program does not become idle\n");
}

TEST(Deskdrive, ACrashByAnySignalIsReportedWithItsName)
{
    struct Case {
        deskdrive::ProgramInfo program;
        const char* says;
    } cases[] = {
        {{"segv", crashBy<SIGSEGV>}, "SIGSEGV"}, {{"bus", crashBy<SIGBUS>}, "SIGBUS"},
        {{"ill", crashBy<SIGILL>}, "SIGILL"},    {{"fpe", crashBy<SIGFPE>}, "SIGFPE"},
        {{"abrt", crashBy<SIGABRT>}, "SIGABRT"}, {{"trap", crashBy<SIGTRAP>}, "SIGTRAP"},
        {{"sys", crashBy<SIGSYS>}, "SIGSYS"},
    };
    for (const Case& c : cases) {
        const randominput::ChildEnd end = runAlone(c.program, "start\n");
        EXPECT_EQ(end.status, 3) << c.says;
        EXPECT_EQ(end.errors, "deskdrive: the program crashed (" + std::string(c.says) + ")\n");
    }
}

TEST(Deskdrive, ALineLongerThanTheBoundIsAnErrorOfTheScript)
{
    const std::string longest(deskdrive::kLongestLine, '#');
    EXPECT_EQ(run(lines({longest, "quit"})), 0) << "a line at the bound is read";
    std::string errors;
    EXPECT_EQ(run(lines({"wait 10", longest + "#", "quit"}), &errors), 2);
    EXPECT_EQ(errors, "deskdrive: line 2: longer than 65536 bytes\n");

    // An endless script is read no further than the bound.
    std::vector<const char*> argv{"deskdrive", "demo", "/dev/zero"};
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(deskdrive::runCommandLine(int(argv.size()), argv.data(), in, out, err), 2);
    EXPECT_EQ(err.str(), "deskdrive: line 1: longer than 65536 bytes\n");
}

TEST(Deskdrive, ALineThatComesAfterTheProgramHasEndedIsAnError)
{
    const std::string shot = scratch("after.png");
    struct Case {
        std::string script;
        int status;
        std::string says;
    } cases[] = {
        {lines({"quit", "shot " + shot}), 2,
         "deskdrive: line 2: shot cannot run: the program has ended\n"},
        {lines({"key escape", "", "# the demo has ended", "key a"}), 2,
         "deskdrive: line 4: key cannot run: the program has ended\n"},
        {lines({"quit", "& click 1 1"}), 2,
         "deskdrive: line 2: click cannot run: the program has ended\n"},
        // Comments, blank lines and another quit have nothing to run.
        {lines({"quit", "# done", "", "quit"}), 0, ""},
    };
    for (const Case& c : cases) {
        std::string errors;
        EXPECT_EQ(run(c.script, &errors), c.status) << c.script;
        EXPECT_EQ(errors, c.says) << c.script;
    }
    EXPECT_FALSE(std::filesystem::exists(shot));
}

TEST(Deskdrive, ADumpReplacesOnlyARegularFileAndOnlyOnceItIsComplete)
{
    ScratchFolder folder;
    const std::string pipe = folder / "pipe.json", inner = folder / "folder.json",
                      old = folder / "old.json", link = folder / "link.json";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_directory(inner);
    // A pipe is refused without being opened: nothing blocks on it.
    for (const std::string& target : {pipe, inner, std::string("/dev/full")}) {
        std::string errors;
        EXPECT_EQ(run(lines({"dump " + target}), &errors), 2) << target;
        EXPECT_NE(errors.find("line 1: cannot write " + target + ": "), std::string::npos)
            << errors;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));

    // A file that cannot be written whole (here the process may write no more than 256 bytes
    // to a file) keeps what it had, and nothing else is left beside it.
    std::ofstream(old) << "the old dump";
    const randominput::ChildEnd end = randominput::runInChild(
        [&](std::ostream&) {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit small{256, 256};
            setrlimit(RLIMIT_FSIZE, &small);
            std::istringstream in(lines({"dump " + old}));
            return deskdrive::runScript(*deskdrive::findProgram("demo"), in, std::cerr);
        },
        120);
    EXPECT_EQ(end.status, 2);
    EXPECT_NE(end.errors.find("line 1: cannot write " + old + ": File too large"),
              std::string::npos)
        << end.errors;
    std::stringstream kept;
    kept << std::ifstream(old).rdbuf();
    EXPECT_EQ(kept.str(), "the old dump");

    // Through a link, the file it points to is replaced and the link stays.
    std::filesystem::create_symlink(old, link);
    ASSERT_EQ(run(lines({"dump " + link})), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    std::stringstream dumped;
    dumped << std::ifstream(old).rdbuf();
    EXPECT_NE(dumped.str().find("\"text\": \"Desk demo\""), std::string::npos);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left,
              (std::vector<std::string>{"folder.json", "link.json", "old.json", "pipe.json"}));
}
