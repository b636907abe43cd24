#include "desk/multimedia/movie_window.h"

#include <algorithm>
#include <filesystem>

#include "desk/desk.h"
#include "desk/media/movie_module.h"
#include "desk/nonclient/default_procedure.h"
#include "desk/program_files.h"
#include "desk/screen.h"
#include "desk/update.h"
#include "desk/widgets/look.h"

namespace desk {

namespace {

// The window's own timer, set afresh for the moment the next frame is due: a tick that comes
// late (a busy program, a driver that jumps) simply shows the frame due by then.
constexpr std::uintptr_t kFrameTimer = 1;

// The widest and the tallest pictures any real film has had, and then some.
constexpr int kWidestAspect = 4;

// A frame no larger than a screen, in a shape a film could have. A header that says 4 x 4000
// pixels is a damaged file, not a movie to stretch over thousands of rows.
bool plausibleFrame(Size frame)
{
    return frame.width > 0 && frame.height > 0 && frame.width <= kDefaultScreenSize.width &&
           frame.height <= kDefaultScreenSize.height &&
           frame.width <= kWidestAspect * frame.height &&
           frame.height <= kWidestAspect * frame.width;
}

// The movie module is loaded only for a movie that is there and in a codec the desk does not
// decode itself: a program without such a movie never loads the decoding library.
media::Movie openMovie(const std::string& name)
{
    const std::string path = findProgramFile(name);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return {};
    media::Movie movie =
        media::openMovie(path, [] { return media::loadMovieModule(programModuleFolders()); });
    return plausibleFrame(movie.sourceSize()) ? std::move(movie) : media::Movie();
}

// The part of the client area that can be seen: inside the window's parents and on the
// window's own pixels, whatever covers it for the moment.
Rect seenPart(const Desk& desk, WindowId id)
{
    const Point origin = desk.windows.clientStoreOffset(id);
    return desk.windows.visibleRegion(id, true).bounds().offset(-origin.x, -origin.y);
}

} // namespace

MovieWindow::MovieWindow(const std::string& name, MovieNotifier notify)
    : movie_(openMovie(name)), playback_(movie_.timing()), notify_(std::move(notify))
{}

std::intptr_t MovieWindow::handle(Desk& desk, WindowId id, const Message& m)
{
    switch (m.id) {
    case MessageId::Timer:
        if (m.first == kFrameTimer)
            tick(desk, id);
        return 0;
    case MessageId::Paint: paint(desk, id); return 0;
    case MessageId::EraseBackground: return 1;
    case MessageId::Size: invalidate(desk, id, nullptr, false); return 0;
    default: return defaultProcedure(desk, id, m);
    }
}

void MovieWindow::seek(Desk& desk, WindowId id, int frame)
{
    bool wasPlaying = playback_.playing();
    playback_.seek(frame);
    settle(desk, id, wasPlaying);
}

void MovieWindow::play(Desk& desk, WindowId id, int to)
{
    if (!canPlay())
        return;
    bool wasPlaying = playback_.playing();
    playback_.play(desk.clock.now(), to);
    settle(desk, id, wasPlaying);
}

void MovieWindow::stop(Desk& desk, WindowId id)
{
    settle(desk, id, playback_.stop(desk.clock.now()));
}

void MovieWindow::tick(Desk& desk, WindowId id)
{
    bool wasPlaying = playback_.playing();
    playback_.update(desk.clock.now());
    settle(desk, id, wasPlaying);
}

void MovieWindow::settle(Desk& desk, WindowId id, bool wasPlaying)
{
    if (playback_.frameOnShow() != shown_)
        invalidate(desk, id, nullptr, false);
    Millis now = desk.clock.now();
    if (playback_.playing()) {
        desk.timers.set(id, kFrameTimer, std::max<Millis>(1, playback_.nextChange() - now), now);
        if (!wasPlaying && notify_)
            notify_(id, MovieMode::Playing);
        return;
    }
    desk.timers.kill(id, kFrameTimer);
    if (wasPlaying && notify_)
        notify_(id, MovieMode::Stopped);
}

void MovieWindow::paint(Desk& desk, WindowId id)
{
    widgets::Canvas c(desk, id);
    Size size = c.size();
    if (!canPlay() || size.width <= 0 || size.height <= 0) {
        c.fill(c.bounds(), rgb(0, 0, 0));
        return;
    }
    shown_ = playback_.frameOnShow();
    Point at;
    const Bitmap& frame = movie_.frame(shown_, size.width, size.height, seenPart(desk, id), at);
    c.painter().blit(frame, frame.bounds(), at);
}

} // namespace desk
