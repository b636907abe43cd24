// wavelore32 in the box (the whole desk in one host window) on a real X server, with the sdl
// presenter and keys pressed by xdotool: the intro ended with 's', the chart at its working place,
// a day on with Right, and a sound that really reached an audio device.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <unistd.h>

#include "desk/raster/png.h"
#include "tests/xvfb/xvfb_session.h"

namespace {

using namespace std::chrono_literals;

constexpr desk::Pixel kDesktop = desk::rgb(0, 128, 128);
constexpr desk::Pixel kZeroLine = desk::rgb(0, 144, 178);
constexpr desk::Pixel kYellow = desk::rgb(255, 255, 0);
constexpr desk::Pixel kGreen = desk::rgb(0, 255, 0);
constexpr desk::Pixel kRed = desk::rgb(255, 0, 0);

// What the program says on the standard error where no display opens: its own line, and no
// host library's before it.
std::string saidWithout(const std::string& display)
{
    const std::string command = "env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER " +
                                display + " " WAVELORE32 " 2>&1 >/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return "popen failed";
    std::string said;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe))
        said += buffer;
    pclose(pipe);
    return said;
}

TEST(Wavelore32WithoutADisplay, SaysSoInOneLineOfItsOwn)
{
    EXPECT_EQ(saidWithout("-u DISPLAY"), "Wavelore: no display to open a window on (neither "
                                         "DISPLAY nor WAYLAND_DISPLAY is set)\n");
    // A display no X server holds.
    const std::string said = saidWithout("DISPLAY=:987");
    EXPECT_TRUE(said.starts_with("Wavelore: no display")) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

// The working window, 888 x 650 at (68, 59), with the teal desktop just outside each edge.
bool atWorkingPlace(const DeskShot& s)
{
    auto desktop = [&](int x, int y) { return s.at(x, y) == kDesktop; };
    return desktop(67, 300) && !desktop(68, 300) && !desktop(955, 300) && desktop(956, 300) &&
           desktop(500, 58) && !desktop(500, 59) && !desktop(500, 708) && desktop(500, 709);
}

// The chart between the toolbar and the status bar, left of the legend (and its movie): inside
// the sizing border, the caption and the menu bar (4 + 19 + 19), below the toolbar (28), above
// the status bar (24), and 792 wide in a client 880 wide.
constexpr desk::Rect kChart{68 + 4, 59 + 42 + 28, 68 + 4 + 792, 59 + 650 - 4 - 24};

class Wavelore32Window : public testing::Test {
protected:
    void SetUp() override
    {
        if (!x_.running())
            GTEST_SKIP() << x_.failure();
        audio_ = testing::TempDir() + "wavelore32-audio-" + std::to_string(getpid());
        // The programs' folder, where the movie and the sounds are.
        std::filesystem::current_path(std::filesystem::path(WAVELORE32).parent_path());
        program_ = &x_.launch({WAVELORE32}, {"WAVELORE_DESK=box", "SDL_AUDIODRIVER=disk",
                                             "SDL_DISKAUDIOFILE=" + audio_});
        auto found = x_.findWindow("Wavelore");
        ASSERT_TRUE(found) << "no window; the program said: " << program_->output();
        window_ = *found;
        ASSERT_TRUE(x_.focus(window_));
        auto place = x_.place(window_);
        ASSERT_TRUE(place);
        place_ = *place;
    }
    void TearDown() override { std::filesystem::remove(audio_); }

    // Waits for a picture that `ready` accepts; the desk's screen is shown at 1x (a 1280 x 1024
    // screen has no room for 2x).
    std::optional<DeskShot> shotWhen(const std::function<bool(const DeskShot&)>& ready)
    {
        return ::shotWhen(x_, place_, ready);
    }
    // Whether SDL's disk driver has written anything but silence yet.
    bool heardSomething() const
    {
        std::ifstream samples(audio_, std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(samples), {}};
        return bytes.find_first_not_of('\0') != std::string::npos;
    }
    bool waitUntilHeard() const
    {
        for (auto until = std::chrono::steady_clock::now() + kPatience; !heardSomething();) {
            if (std::chrono::steady_clock::now() >= until)
                return false;
            std::this_thread::sleep_for(50ms);
        }
        return true;
    }
    void keep(const DeskShot& s, const std::string& name)
    {
        std::string path = testing::TempDir() + "wavelore32-on-xvfb-" + std::to_string(getpid()) +
                           "-" + name + ".png";
        desk::writePng(s.screen, path);
        RecordProperty(name, path);
    }

    XvfbSession x_;
    HostProcess* program_ = nullptr;
    XWindow window_ = 0;
    WindowPlace place_;
    std::string audio_;
};

TEST_F(Wavelore32Window, ShowsTheChartAtItsWorkingPlaceAndRightMovesItADay)
{
    EXPECT_EQ(place_.width, 1024);
    EXPECT_EQ(place_.height, 768);

    ASSERT_TRUE(x_.key({"s"})); // ends the intro, unless the movie has ended it already
    std::optional<DeskShot> before = shotWhen(atWorkingPlace);
    ASSERT_TRUE(before) << "the window never took its working place";
    keep(*before, "chart");
    EXPECT_GT(before->count(kZeroLine, kChart), 3 * 600) << "the three bands' zero lines";
    EXPECT_GT(before->count(kYellow, kChart), 20) << "the current date in the strip";
    EXPECT_GT(before->count(kGreen, kChart), 100) << "the weekdays in the strip";
    EXPECT_GT(before->count(kRed, kChart), 20) << "the Sundays in the strip";

    // A day on: the strip's days move one day to the left under the current date's mark.
    ASSERT_TRUE(x_.key({"Right"}));
    std::optional<DeskShot> after = shotWhen([&](const DeskShot& s) {
        return atWorkingPlace(s) && s.differences(*before, kChart) > 500;
    });
    ASSERT_TRUE(after) << "Right did not move the chart";
    keep(*after, "a-day-on");
    EXPECT_GT(after->count(kZeroLine, kChart), 3 * 600);

    // The search dialog greets with a sound that really reaches the device (SDL's disk driver
    // writes what it plays); Esc closes the dialog, F3 then the program.
    ASSERT_TRUE(x_.key({"ctrl+s"}));
    EXPECT_TRUE(waitUntilHeard()) << "the search dialog's sound was never played";
    ASSERT_TRUE(x_.key({"Escape"}));
    ASSERT_TRUE(x_.key({"F3"}));
    EXPECT_EQ(program_->waitForExit(), 0) << program_->output();
}

} // namespace
