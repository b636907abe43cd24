// The movie window as a program sees it: opening, playing by the desk's clock, stopping, and
// telling its parent.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "desk/desk.h"
#include "desk/media/movie.h"
#include "desk/media/movie_module.h"
#include "desk/present/headless.h"
#include "desk/screen.h"
#include "desk/winapi/module.h"
#include "desk/winapi/vfw.h"
#include "desk/winapi/windows.h"

namespace {

// Runs a small windowed program under the headless driver and checks its movie window by replies,
// notifications and the pixels on the screen. MovieProgram starts the program, whose parent window
// logs mode changes in `heard`; the tests then send messages through the driver and move its clock
// on by hand, which makes the logged times exact. Program and tests share the globals below, so a
// second MovieProgram alive at the same time would overwrite them.
const std::string kMovie = std::string(WAVELORE_MEDIA_DIR) + "/wavelore.avi";

// What the parent heard, as "mode@time".
std::vector<std::string> heard;
// Both handles are set inside the running program and keep their last value after it ends, so they
// mean something only while that MovieProgram lives.
HWND parent = nullptr;
HWND movie = nullptr;

LRESULT CALLBACK parentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == MCIWNDM_NOTIFYMODE) {
        // `movie` is assigned once MCIWndCreate returns, so a mode told during creation would be
        // compared with the handle's earlier value.
        EXPECT_EQ(reinterpret_cast<HWND>(wParam), movie);
        heard.push_back(std::to_string(lParam) + "@" + std::to_string(GetTickCount()));
        return 0;
    }
    // The quit message makes GetMessage return 0, which ends the loop in MovieProgram.
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    return DefWindowProc(window, message, wParam, lParam);
}

constexpr DWORD kShellStyle = WS_CHILD | WS_VISIBLE | MCIWNDF_NOPLAYBAR | MCIWNDF_NOMENU |
                              MCIWNDF_NOTIFYMODE | MCIWNDF_NOTIFYPOS | MCIWNDF_NOERRORDLG;

// A parent window 400 x 300 at the screen's corner with a movie window of `file` inside.
struct MovieProgram {
    desk::present::Headless driver{desk::LocalTime{1996, 4, 26, 5, 12, 0, 0, 0}};

    explicit MovieProgram(std::string file, DWORD style = kShellStyle)
    {
        // The log outlives a program, and one test runs several programs in turn.
        heard.clear();
        // `file` and `style` are copied into this closure because the program runs on after the
        // constructor has returned; the inner lambda refers to those copies.
        driver.start([file, style] {
            return desk::winapi::runProgram([&] {
                WNDCLASS wc{};
                wc.lpfnWndProc = parentProc;
                wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
                wc.lpszClassName = "MovieHost";
                RegisterClass(&wc);
                parent = CreateWindowEx(0, "MovieHost", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300,
                                        nullptr, nullptr, nullptr, nullptr);
                movie = MCIWndCreate(parent, nullptr, style, file.c_str());
                MSG msg;
                while (GetMessage(&msg, nullptr, 0, 0))
                    DispatchMessage(&msg);
                return int(msg.wParam);
            });
        });
        // Without this wait a test could read `movie` before MCIWndCreate has set it.
        EXPECT_TRUE(driver.waitIdle());
    }
    ~MovieProgram() { EXPECT_TRUE(driver.quit()); }

    // The message is sent from within the program, with wParam 0, and what it sets off settles
    // before the result is returned.
    LRESULT send(UINT message, LPARAM lParam = 0)
    {
        LRESULT r = 0;
        driver.call([&] { r = SendMessage(movie, message, 0, lParam); });
        driver.waitIdle();
        return r;
    }
    RECT rect(UINT message)
    {
        // A message that fills nothing in leaves -1, which a check of a single edge such as
        // `right` then shows.
        RECT r{-1, -1, -1, -1};
        send(message, reinterpret_cast<LPARAM>(&r));
        return r;
    }
    void playFromStart()
    {
        // The seek comes first because playing goes on from where the movie last stopped.
        send(MCI_SEEK, MCIWND_START);
        send(MCIWNDM_PLAYTO, MCIWND_END);
    }
    void place(int x, int y, int width, int height)
    {
        driver.call([&] { MoveWindow(movie, x, y, width, height, TRUE); });
        driver.waitIdle();
    }
    // The movie window's pixels as they reached the screen.
    desk::Bitmap shown(int width, int height)
    {
        POINT origin{0, 0};
        // The pixels are read from the screen and not from the window, so the client corner is
        // first turned into screen coordinates.
        driver.call([&] { ClientToScreen(movie, &origin); });
        desk::Bitmap out(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                out.set(x, y, driver.desk().screen->pixels.at(origin.x + x, origin.y + y));
        return out;
    }
};

std::string scratchFile(const std::string& name, const std::string& bytes)
{
    // The process id keeps test processes that run side by side from overwriting each other's
    // files.
    auto path = std::filesystem::temp_directory_path() /
                ("wavelore-movie-" + std::to_string(::getpid()) + "-" + name);
    // The stream is a temporary, so the file is written out and closed before its path is
    // returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

std::string sampleHead(std::size_t bytes)
{
    std::ifstream in(kMovie, std::ios::binary);
    std::string head(bytes, '\0');
    in.read(head.data(), std::streamsize(bytes));
    // Asking for more bytes than the file holds gives the whole file, without zeros after it.
    head.resize(std::size_t(in.gcount()));
    return head;
}

} // namespace

TEST(MovieWindow, OpensTheSampleMovieAtItsOwnSize)
{
    MovieProgram program(kMovie);
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(program.send(MCIWNDM_CAN_PLAY), TRUE);
    RECT source = program.rect(MCIWNDM_GET_SOURCE);
    EXPECT_EQ(source.right - source.left, 160);
    EXPECT_EQ(source.bottom - source.top, 120);
    RECT dest = program.rect(MCIWNDM_GET_DEST);
    EXPECT_EQ(dest.right, 160);
    EXPECT_EQ(dest.bottom, 120);
    // 200 x 90 is not the movie's 4:3 shape, so a display rectangle that kept the proportions
    // would fail here.
    program.place(10, 20, 200, 90);
    dest = program.rect(MCIWNDM_GET_DEST);
    EXPECT_EQ(dest.right - dest.left, 200) << "the display rectangle follows the window";
    EXPECT_EQ(dest.bottom - dest.top, 90);
    source = program.rect(MCIWNDM_GET_SOURCE);
    EXPECT_EQ(source.right, 160) << "the source stays the file's frame size";
}

// 45 frames at 15 a second last 3000 ms. The log has 526 when playing starts and 525 when it
// stops, and the steps of 2999 and 1 pin the end to the millisecond.
TEST(MovieWindow, AThreeSecondMovieEndsAfterThreeSecondsOfVirtualTimeAndSaysSo)
{
    MovieProgram program(kMovie);
    program.playFromStart();
    EXPECT_EQ(heard, std::vector<std::string>{"526@0"});
    program.driver.advance(2999);
    EXPECT_EQ(heard.size(), 1u) << "still playing just before the end";
    program.driver.advance(1);
    program.driver.waitIdle();
    EXPECT_EQ(heard, (std::vector<std::string>{"526@0", "525@3000"}));
    program.driver.advance(5000);
    EXPECT_EQ(heard.size(), 2u) << "a movie played to its end stays stopped";
}

TEST(MovieWindow, PlayingAgainFromTheEndStartsOver)
{
    MovieProgram program(kMovie);
    program.playFromStart();
    program.driver.advance(3000);
    program.send(MCI_PLAY);
    program.driver.advance(3000);
    program.driver.waitIdle();
    // The second run starts at 3000 and lasts the full three seconds, to 6000.
    EXPECT_EQ(heard, (std::vector<std::string>{"526@0", "525@3000", "526@3000", "525@6000"}));
}

TEST(MovieWindow, AStopIsToldOnceAndOnlyWhilePlaying)
{
    MovieProgram program(kMovie);
    program.send(MCI_STOP);
    EXPECT_TRUE(heard.empty()) << "nothing was playing";
    program.playFromStart();
    program.driver.advance(1000);
    program.send(MCI_STOP);
    program.send(MCI_STOP);
    program.driver.advance(5000);
    EXPECT_EQ(heard, (std::vector<std::string>{"526@0", "525@1000"}));
    // Playing on goes from where it stopped: two seconds are left.
    program.send(MCI_PLAY);
    program.driver.advance(2000);
    program.driver.waitIdle();
    // 1000 ms played, 5000 stopped and 2000 played make 8000: the clock runs on during a stop, the
    // movie does not.
    EXPECT_EQ(heard.back(), "525@8000");
}

TEST(MovieWindow, TellsNothingWithoutNotifyMode)
{
    MovieProgram program(kMovie, WS_CHILD | WS_VISIBLE | MCIWNDF_NOPLAYBAR | MCIWNDF_NOERRORDLG);
    program.playFromStart();
    program.driver.advance(3000);
    program.driver.waitIdle();
    EXPECT_TRUE(heard.empty());
}

TEST(MovieWindow, ShowsTheFrameDueScaledToTheWindow)
{
    desk::media::Movie reference = desk::media::openMovie(
        kMovie, [] { return desk::media::loadMovieModule({WAVELORE_MODULE_DIR}); });
    ASSERT_TRUE(reference.canPlay());
    MovieProgram program(kMovie);
    program.place(0, 0, 120, 70);
    program.playFromStart();
    // The steps add up. At 70 ms, 70 * 15 / 1000 is 1.05, so frame 1 is due; 1000 ms gives 15 and
    // 2000 gives 30. At 3000 it would be 45, past the end, so the last frame, 44, stays on show.
    struct Case {
        int advance;
        int frame; // 15 frames a second
    } cases[] = {{0, 0}, {70, 1}, {930, 15}, {1000, 30}, {1000, 44}};
    for (const Case& c : cases) {
        program.driver.advance(c.advance);
        program.driver.waitIdle();
        desk::Bitmap expected = reference.frame(c.frame, 120, 70);
        EXPECT_EQ(program.shown(120, 70).pixels(), expected.pixels()) << "frame " << c.frame;
    }
}

TEST(MovieWindow, FarTallerThanItsParentItShowsWhatCanBeSeen)
{
    // 128 rows to a source row: a step the scaler takes exactly, scaling the whole picture or
    // a part of it, so both give the same pixels.
    constexpr int kTall = 120 * 128;
    desk::media::Movie reference = desk::media::openMovie(
        kMovie, [] { return desk::media::loadMovieModule({WAVELORE_MODULE_DIR}); });
    const desk::Bitmap whole = reference.frame(15, 160, kTall);
    MovieProgram program(kMovie);
    // Of its rows the parent's 300 show the last: the picture's bottom edge.
    program.place(0, 300 - kTall, 160, kTall);
    program.playFromStart();
    program.driver.advance(1000);
    program.driver.waitIdle();
    int differ = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 160; ++x) {
            const desk::Pixel a = program.driver.desk().screen->pixels.at(x, y);
            // The window's top is at 300 - 15360 = -15060, so screen row 0 shows picture row 15060
            // and row 299 the last one, 15359. The parent sits at the screen's corner, so its rows
            // are the screen's.
            const desk::Pixel b = whole.at(x, kTall - 300 + y);
            // A pixel counts once however many channels are off, and a difference of up to 2
            // passes.
            differ += std::abs(desk::redOf(a) - desk::redOf(b)) > 2 ||
                      std::abs(desk::greenOf(a) - desk::greenOf(b)) > 2 ||
                      std::abs(desk::blueOf(a) - desk::blueOf(b)) > 2;
        }
    EXPECT_EQ(differ, 0) << "the picture's last rows, as in the whole picture";
}

TEST(MovieWindow, AMissingOrBrokenFileCannotPlayAndStaysSilent)
{
    const std::string cases[] = {
        "no-such-movie.avi",
        scratchFile("garbage.avi", std::string(4096, '\x5a')),
        scratchFile("truncated.avi", sampleHead(600)),
    };
    for (const std::string& file : cases) {
        SCOPED_TRACE(file);
        MovieProgram program(file);
        ASSERT_NE(movie, nullptr) << "the window is made all the same";
        EXPECT_EQ(program.send(MCIWNDM_CAN_PLAY), FALSE);
        RECT source = program.rect(MCIWNDM_GET_SOURCE);
        EXPECT_EQ(source.right - source.left, 0);
        program.playFromStart();
        program.send(MCI_PLAY);
        program.driver.advance(5000);
        EXPECT_TRUE(heard.empty());
        // No timer is left, so neither request to play has set a clock going for a movie that
        // cannot play.
        EXPECT_EQ(program.driver.desk().timers.size(), 0u);
        // Closed as the shell closes a movie that cannot play.
        program.driver.call([] { SendMessage(movie, WM_CLOSE, 0, 0); });
        // The handle's value serves as the desk's window id, so the lookup still works after the
        // window is gone.
        EXPECT_FALSE(program.driver.desk().windows.find(
            desk::WindowId(reinterpret_cast<std::uintptr_t>(movie))));
    }
}
