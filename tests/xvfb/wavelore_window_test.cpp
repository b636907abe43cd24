// wavelore (the PM program) in the box (the whole desk in one host window) on a real X server,
// with the sdl presenter and keys pressed by xdotool: the chart drawn in its client, a day on
// with Right, and F3 ending it.

#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include <gtest/gtest.h>
#include <unistd.h>

#include "desk/pmapi/palette.h"
#include "desk/raster/png.h"
#include "tests/xvfb/xvfb_session.h"

namespace {

using namespace std::chrono_literals;
using desk::pmapi::pmColour;

class WaveloreWindow : public testing::Test {
protected:
    void SetUp() override
    {
        if (!x_.running())
            GTEST_SKIP() << x_.failure();
        std::filesystem::current_path(std::filesystem::path(WAVELORE).parent_path());
        program_ = &x_.launch({WAVELORE}, {"WAVELORE_DESK=box"});
        auto found = x_.findWindow("Wavelore");
        ASSERT_TRUE(found) << "no window; the program said: " << program_->output();
        window_ = *found;
        ASSERT_TRUE(x_.focus(window_));
        auto place = x_.place(window_);
        ASSERT_TRUE(place);
        place_ = *place;
    }

    // Waits for a picture that `ready` accepts; the desk's screen is shown at 1x.
    std::optional<DeskShot> shotWhen(const std::function<bool(const DeskShot&)>& ready)
    {
        return ::shotWhen(x_, place_, ready);
    }

    XvfbSession x_;
    HostProcess* program_ = nullptr;
    XWindow window_ = 0;
    WindowPlace place_;
};

TEST_F(WaveloreWindow, ShowsTheChartAndRightMovesItADayAndF3EndsIt)
{
    // The whole screen: wherever the shell put the frame, the chart is on it.
    const desk::Rect screen{0, 0, 1024, 768};
    auto chartShown = [&](const DeskShot& s) {
        return s.count(pmColour(CLR_DARKCYAN), screen) > 3 * 400 &&
               s.count(pmColour(CLR_YELLOW), screen) > 20 &&
               s.count(pmColour(CLR_RED), screen) > 20;
    };
    std::optional<DeskShot> before = shotWhen(chartShown);
    ASSERT_TRUE(before) << "the chart never showed";
    desk::writePng(before->screen,
                   testing::TempDir() + "wavelore-on-xvfb-" + std::to_string(getpid()) + ".png");

    ASSERT_TRUE(x_.key({"Right"}));
    std::optional<DeskShot> after = shotWhen(
        [&](const DeskShot& s) { return chartShown(s) && s.differences(*before, screen) > 500; });
    ASSERT_TRUE(after) << "Right did not move the chart";

    ASSERT_TRUE(x_.key({"F3"}));
    EXPECT_EQ(program_->waitForExit(), 0) << program_->output();
}

} // namespace
