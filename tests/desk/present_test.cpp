// What reaches the screen and the host window: the compositor stacks the windows over the
// desktop, and the sdl presenter's copy keeps a surface like the host window's equal to the
// screen with the pointer over it, frame after frame, at every scale. Where each window is a
// window of the host, a window writes into its host window's pixels what changed of it, once,
// and nothing when the host moves it.

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "desk/compositor.h"
#include "desk/desk.h"
#include "desk/pointer.h"
#include "desk/present/host_copy.h"
#include "desk/raster/painter.h"
#include "desk/screen.h"
#include "desk/window_manager.h"
#include "tests/desk/test_window.h"

namespace {

using desktest::Program;

// Each window fills what it paints with a colour of its own, darker where it repaints again.
void paintOwnColour(HWND window, HDC dc, const RECT& update)
{
    static int paints = 0;
    const int id = GetWindowLong(window, GWL_ID);
    HBRUSH brush = CreateSolidBrush(RGB(40 * id, 200 - (paints++ % 50), 90));
    FillRect(dc, &update, brush);
    DeleteObject(brush);
}

// Two overlapping windows, the second over the first.
struct Stack : ::testing::Test {
    HWND low = nullptr;
    HWND high = nullptr;
    std::unique_ptr<Program> program;

    void SetUp() override
    {
        desktest::paintHandler = paintOwnColour;
        program = std::make_unique<Program>([this] {
            desktest::registerRecorder();
            low = desktest::makeWindow(WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, nullptr, 1);
            high = desktest::makeWindow(WS_POPUP | WS_VISIBLE, 250, 180, 300, 250, nullptr, 2);
        });
    }
    void TearDown() override
    {
        program.reset();
        desktest::paintHandler = nullptr;
    }

    // The screen as the windows' stores stacked bottom up over the desktop.
    static desk::Bitmap stacked(desk::Desk& desk)
    {
        desk::Bitmap screen(desk::kDefaultScreenSize.width, desk::kDefaultScreenSize.height,
                            desk::kDesktopColour);
        desk::Painter painter(screen, {0, 0}, desk::Region(screen.bounds()));
        const auto& tops = desk.windows.topLevels();
        for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
            const desk::Window* w = desk.windows.find(*it);
            if ((w->flags & desk::kVisible) && w->store.width() > 0)
                painter.blit(w->store, w->store.bounds(), {w->rect.left, w->rect.top});
        }
        return screen;
    }

    // The changes every case goes through: a part repainted, the upper window moved away and
    // back over the other, the lower raised, the pointer moved about.
    template <class Check>
    void everyChange(Check check)
    {
        check("first frame");
        program->ui([&] {
            RECT part{20, 30, 120, 90};
            InvalidateRect(low, &part, TRUE);
        });
        check("a part repainted");
        program->ui([&] { MoveWindow(high, 600, 400, 300, 250, TRUE); });
        check("the upper window moved away");
        program->ui([&] { MoveWindow(high, 150, 150, 300, 250, TRUE); });
        check("and back over the other");
        program->ui([&] { SetWindowPos(low, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); });
        check("the lower one raised");
        for (desk::Point at : {desk::Point{260, 190}, desk::Point{1020, 765}, desk::Point{0, 0}}) {
            program->driver.move(at);
            program->driver.waitIdle();
            check("the pointer moved");
        }
    }
};

TEST_F(Stack, TheScreenIsTheWindowsStackedOverTheDesktop)
{
    everyChange([&](const char* when) {
        program->ui([&] {
            desk::Desk& desk = desk::current();
            EXPECT_TRUE(desk.screen->pixels.pixels() == stacked(desk).pixels()) << when;
        });
    });
}

TEST_F(Stack, TheHostShowsTheScreenWithThePointerOverItAfterEveryFrame)
{
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        // The host window's surface: SDL's format on a 24-bit X server, and one it converts to.
        for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGR888}) {
            SDL_Surface* shown =
                SDL_CreateRGBSurfaceWithFormat(0, desk::kDefaultScreenSize.width * scale,
                                               desk::kDefaultScreenSize.height * scale, 32, format);
            ASSERT_NE(shown, nullptr);
            desk::present::HostCopy copy(program->driver.desk());
            bool whole = true;
            everyChange([&](const char* when) {
                copy.frame(shown, scale, whole);
                whole = false;
                desk::Desk& desk = program->driver.desk();
                desk::Bitmap expected = desk.screen->pixels;
                desk::drawPointer(desk, expected);
                int wrong = 0;
                for (int y = 0; y < shown->h; ++y) {
                    for (int x = 0; x < shown->w; ++x) {
                        Uint32 pixel = static_cast<const Uint32*>(
                            shown->pixels)[std::size_t(y) * shown->pitch / 4 + x];
                        Uint8 r, g, b;
                        SDL_GetRGB(pixel, shown->format, &r, &g, &b);
                        wrong += desk::rgb(r, g, b) != expected.at(x / scale, y / scale);
                    }
                }
                EXPECT_EQ(wrong, 0) << when;
            });
            SDL_FreeSurface(shown);
            program = nullptr;
            SetUp();
        }
    }
}

// One window whose pixels go to a host window of its own, here a bitmap at `scale`.
struct OnHostWindows : ::testing::TestWithParam<int> {
    HWND window = nullptr;
    std::unique_ptr<Program> program;
    desk::WindowId id = 0;
    int scale = GetParam();
    desk::Bitmap host{300 * scale, 200 * scale};

    void SetUp() override
    {
        desktest::paintHandler = paintOwnColour;
        program = std::make_unique<Program>(
            [this] { window = desktest::makeWindow(WS_POPUP | WS_VISIBLE, 100, 100, 300, 200); },
            true);
        id = desk::WindowId(reinterpret_cast<std::uintptr_t>(window));
        program->ui([&] {
            desk::Desk& desk = desk::current();
            desk.inbox.withLock([&] {
                desk.host.targets[id] = {reinterpret_cast<std::uint8_t*>(host.row(0)),
                                         host.width() * 4,
                                         {host.width(), host.height()},
                                         scale};
                desk.host.wantWhole.push_back(id);
            });
        });
    }
    void TearDown() override
    {
        program.reset();
        desktest::paintHandler = nullptr;
    }

    // What the presenter takes after the UI thread's next compose: the host pixels written.
    long written()
    {
        long pixels = 0;
        program->ui([&] {
            desk::Desk& desk = desk::current();
            desk.inbox.withLock([&] {
                desk::compose(desk);
                for (const desk::Rect& r : desk.host.written[id])
                    pixels += long(r.width()) * r.height();
                desk.host.written.clear();
            });
        });
        return pixels;
    }
    // The host window shows the window's store, each pixel `scale` times in each direction.
    bool showsTheStore()
    {
        const desk::Bitmap& store = program->driver.desk().windows.find(id)->store;
        for (int y = 0; y < host.height(); ++y)
            for (int x = 0; x < host.width(); ++x)
                if (host.at(x, y) != store.at(x / scale, y / scale))
                    return false;
        return true;
    }
};

TEST_P(OnHostWindows, AWindowWritesWhatChangedOfItOnceAndNothingWhenTheHostMovesIt)
{
    const long whole = long(host.width()) * host.height();
    EXPECT_EQ(written(), whole) << "new pixels are written whole";
    EXPECT_TRUE(showsTheStore());

    // An animation tick: the scrolled area and the strip it uncovers, each pixel once.
    program->ui([&] {
        RECT area{0, 0, 300, 200};
        ScrollWindowEx(window, -22, 0, &area, &area, nullptr, nullptr, SW_INVALIDATE);
        UpdateWindow(window);
    });
    EXPECT_EQ(written(), whole);
    EXPECT_TRUE(showsTheStore());

    program->ui([&] {
        RECT part{20, 30, 120, 90};
        InvalidateRect(window, &part, TRUE);
        UpdateWindow(window);
    });
    EXPECT_EQ(written(), 100L * 60 * scale * scale);
    EXPECT_TRUE(showsTheStore());

    // Moved by the host (a window manager's drag): the desk follows, and paints nothing.
    const std::size_t paints = program->driver.desk().paintLog.size();
    program->ui([&] {
        desk::placeWindow(desk::current(), id, 0, desk::Rect::fromSize(400, 300, 0, 0),
                          desk::kNoSize | desk::kNoZOrder | desk::kNoActivate);
    });
    EXPECT_EQ(written(), 0);
    EXPECT_EQ(program->driver.desk().paintLog.size(), paints);
    RECT r{};
    program->ui([&] { GetWindowRect(window, &r); });
    EXPECT_EQ(r.left, 400);
    EXPECT_EQ(r.top, 300);
}

INSTANTIATE_TEST_SUITE_P(Scales, OnHostWindows, ::testing::Values(1, 2));

} // namespace
