// The desk's demo in a real window on a private X server: what xdotool presses reaches the
// program, the window shows the desk's screen, and both ways of closing end it.

#include <gtest/gtest.h>

#include <thread>
#include <unistd.h>

#include "desk/desk.h"
#include "desk/present/headless.h"
#include "desk/raster/png.h"
#include "desk/winapi/module.h"
#include "tests/xvfb/xvfb_session.h"
#include "tools/deskdrive/demo/demo.h"

namespace {

constexpr desk::Pixel kDesktop = desk::rgb(0, 128, 128);
constexpr desk::Pixel kTextYellow = desk::rgb(255, 255, 0);
constexpr desk::Pixel kWaveGreen = desk::rgb(0, 255, 0);

// Where the demo's client area lies on the desk's screen, as the headless desk shows it.
desk::Rect demoClient()
{
    desk::present::Headless h;
    h.start([] { return desk::winapi::runWinMain(demoMain); });
    EXPECT_TRUE(h.waitIdle());
    return h.desk().windows.clientScreenRect(h.desk().windows.topLevels().front());
}

std::size_t count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

int pixelsOf(const desk::Bitmap& shot, desk::Rect area, desk::Pixel colour)
{
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            n += (shot.at(x, y) & 0xFFFFFF) == colour;
    return n;
}

struct HostScreen {
    int width;
    int height;
    int scale; // the whole factor the desk's screen is shown at
};

void PrintTo(const HostScreen& s, std::ostream* out)
{
    *out << s.width << " x " << s.height << " at " << s.scale << "x";
}

class DemoWindow : public testing::TestWithParam<HostScreen> {
protected:
    void SetUp() override
    {
        x_ = std::make_unique<XvfbSession>(GetParam().width, GetParam().height);
        if (!x_->running())
            GTEST_SKIP() << x_->failure();
        demo_ = &x_->launch({DESK_DEMO}, {"WAVELORE_DESK=box"});
        auto found = x_->findWindow("desk-demo");
        ASSERT_TRUE(found) << "no window; the demo said: " << demo_->output();
        window_ = *found;
        auto place = x_->place(window_);
        ASSERT_TRUE(place);
        place_ = *place;
        ASSERT_TRUE(x_->focus(window_));
        // The host window shows before the program has made its own: input sent now would
        // find no window on the desk. Its first drawing says it is ready.
        client_ = demoClient();
        ASSERT_TRUE(waitForShot([&](const desk::Bitmap& shot) {
            return pixelsOf(shot, onHost(client_), kTextYellow) > 0;
        })) << demo_->output();
    }

    // The rectangle of the X screen that shows `r` of the desk's screen.
    desk::Rect onHost(desk::Rect r) const
    {
        int scale = GetParam().scale;
        return {place_.x + r.left * scale, place_.y + r.top * scale, place_.x + r.right * scale,
                place_.y + r.bottom * scale};
    }

    // Takes screenshots until `ready` holds for one, for as long as the session is patient.
    template <typename Ready>
    bool waitForShot(Ready ready)
    {
        for (auto until = std::chrono::steady_clock::now() + kPatience;
             std::chrono::steady_clock::now() < until;) {
            shot_ = x_->screenshot();
            if (shot_.width() > 0 && ready(shot_))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    // A point of the desk's screen in the host window's coordinates, at a pixel's centre.
    int hostX(int x) const { return x * GetParam().scale + GetParam().scale / 2; }
    int hostY(int y) const { return y * GetParam().scale + GetParam().scale / 2; }

    std::unique_ptr<XvfbSession> x_;
    HostProcess* demo_ = nullptr;
    XWindow window_ = 0;
    WindowPlace place_;
    desk::Rect client_; // the demo's client area on the desk's screen
    desk::Bitmap shot_; // the last one waitForShot took
};

TEST_P(DemoWindow, KeysAndTextReachTheProgramOnceAndEscapeEndsIt)
{
    ASSERT_TRUE(x_->key({"Right", "a", "shift+a", "KP_Left"}));
    // "%" comes as a shifted key of ours, "-" and "é" only as SDL's text.
    ASSERT_TRUE(x_->type("%-\xC3\xA9"));
    ASSERT_TRUE(demo_->waitForOutput("demo: char 233")) << demo_->output();
    const std::string& out = demo_->output();
    EXPECT_NE(out.find("demo: key 39\ndemo: key 65\ndemo: char 97\n"), std::string::npos) << out;
    EXPECT_NE(out.find("demo: key 16\ndemo: key 65\ndemo: char 65\n"), std::string::npos) << out;
    // The keypad's 4 without Num Lock is Left.
    EXPECT_NE(out.find("demo: key 37\n"), std::string::npos) << out;
    for (const char* typed : {"demo: char 97\n", "demo: char 65\n", "demo: char 37\n",
                              "demo: char 45\n", "demo: char 233\n"})
        EXPECT_EQ(count(out, typed), 1u) << typed << " in\n" << out;

    ASSERT_TRUE(x_->key({"Escape"}));
    EXPECT_EQ(demo_->waitForExit(), 0) << demo_->output();
    EXPECT_NE(demo_->output().find("demo: key 27\n"), std::string::npos);
}

TEST_P(DemoWindow, ClicksAndDoubleClicksLandWhereThePointerIs)
{
    desk::Point at{client_.left + 37, client_.top + 61};
    ASSERT_TRUE(x_->click(window_, hostX(at.x), hostY(at.y)));
    ASSERT_TRUE(demo_->waitForOutput("demo: click 37 61\n")) << demo_->output();

    ASSERT_TRUE(x_->click(window_, hostX(at.x + 100), hostY(at.y), 1, 2));
    ASSERT_TRUE(demo_->waitForOutput("demo: double click 137 61\n")) << demo_->output();
    ASSERT_TRUE(x_->click(window_, hostX(at.x), hostY(at.y + 50), 3));
    ASSERT_TRUE(demo_->waitForOutput("demo: right click 37 111\n")) << demo_->output();
}

TEST_P(DemoWindow, ShowsTheDeskWithTheDemoDrawnOnIt)
{
    int scale = GetParam().scale;
    EXPECT_EQ(place_.width, 1024 * scale);
    EXPECT_EQ(place_.height, 768 * scale);

    // The demo's window, and a stretch of bare desktop away from it and from the pointer.
    desk::Rect demo = onHost(client_);
    desk::Rect desktop = onHost({600, 450, 1000, 750});
    std::string path = testing::TempDir() + "desk-demo-on-xvfb-" + std::to_string(getpid()) + "-" +
                       std::to_string(scale) + ".png";
    desk::writePng(shot_, path);
    RecordProperty("screenshot", path);

    EXPECT_EQ(pixelsOf(shot_, desktop, kDesktop), desktop.width() * desktop.height()) << path;
    // The text is some 70 pixels of yellow, and the wave a line 2 pixels wide.
    EXPECT_GT(pixelsOf(shot_, demo, kTextYellow), 60 * scale * scale) << path;
    EXPECT_GT(pixelsOf(shot_, demo, kWaveGreen), 400 * scale * scale) << path;
    EXPECT_GT(pixelsOf(shot_, demo, 0), demo.width() * demo.height() / 2) << path;
}

TEST_P(DemoWindow, TheDesksPointerFollowsTheMouseOverTheDesktop)
{
    // The arrow's tip is its hot spot; its body lies below and to the right.
    auto covered = [&](const desk::Bitmap& shot, desk::Point at) {
        desk::Rect r = onHost({at.x, at.y, at.x + 8, at.y + 12});
        return pixelsOf(shot, r, kDesktop) < r.width() * r.height();
    };
    desk::Point first{700, 500}, second{820, 560};

    ASSERT_TRUE(x_->moveMouse(window_, hostX(first.x), hostY(first.y)));
    EXPECT_TRUE(waitForShot([&](const desk::Bitmap& shot) { return covered(shot, first); }));
    EXPECT_FALSE(covered(shot_, second));

    ASSERT_TRUE(x_->moveMouse(window_, hostX(second.x), hostY(second.y)));
    EXPECT_TRUE(waitForShot([&](const desk::Bitmap& shot) { return covered(shot, second); }));
    EXPECT_FALSE(covered(shot_, first)) << "the pointer left its old place behind";
}

TEST_P(DemoWindow, ClosingTheHostWindowClosesTheProgram)
{
    ASSERT_TRUE(x_->close(window_));
    EXPECT_EQ(demo_->waitForExit(), 0) << demo_->output();
    EXPECT_FALSE(x_->findWindow("desk-demo", std::chrono::milliseconds(0)));
}

INSTANTIATE_TEST_SUITE_P(HostScreens, DemoWindow,
                         testing::Values(HostScreen{1280, 1024, 1}, HostScreen{2560, 1600, 2}),
                         [](const auto& info) {
                             return std::string("Scale") + std::to_string(info.param.scale);
                         });

} // namespace
