#pragma once
// A child window that shows a movie: its frames scaled to the client area, at the movie's own
// rate by the desk's clock (real time on a screen, virtual time when a driver moves it), and
// a word to whoever asked whenever playing starts or stops. Free of either platform's
// numbers; the Win32 facade speaks to it in the movie window's messages (desk/winapi/vfw.h).
//
// The window's state lives in its procedure: the facade makes the window, then
//
//     auto movie = std::make_shared<MovieWindow>("wavelore.avi", notify);
//     widgets::bindWidget(desk, id, movie);
//
// A file that cannot be played, or whose frames no film could have (larger than the screen, or
// far wider than tall or taller than wide), leaves a window that shows black and never plays.
// Of a window larger than what can be seen of it, only what can be seen is scaled and drawn.

#include <functional>
#include <string>

#include "desk/media/movie.h"
#include "desk/media/playback.h"
#include "desk/window.h"

namespace desk {

struct Desk;

enum class MovieMode : std::uint8_t { Stopped, Playing };
// Told after every change of mode, when the window is in a consistent state again.
using MovieNotifier = std::function<void(WindowId movieWindow, MovieMode mode)>;

class MovieWindow {
public:
    // Opens `name`, a path or one of the program's own files (desk/program_files.h).
    MovieWindow(const std::string& name, MovieNotifier notify);

    std::intptr_t handle(Desk& desk, WindowId id, const Message& m);

    bool canPlay() const { return movie_.canPlay(); }
    Size sourceSize() const { return movie_.sourceSize(); }
    int frameCount() const { return playback_.frameCount(); }
    int position() const { return playback_.position(); }
    bool playing() const { return playback_.playing(); }

    // Goes to `frame` (0 to frameCount(), the end), stopping any playing.
    void seek(Desk& desk, WindowId id, int frame);
    // Plays from where it stands (from the end: from the start) up to frame `to`.
    void play(Desk& desk, WindowId id, int to);
    void stop(Desk& desk, WindowId id);

private:
    void tick(Desk& desk, WindowId id);
    // After every change: the frame on show drawn, the timer set for the next one, and the
    // change of mode told.
    void settle(Desk& desk, WindowId id, bool wasPlaying);
    void paint(Desk& desk, WindowId id);

    media::Movie movie_;
    media::Playback playback_;
    MovieNotifier notify_;
    int shown_ = -1; // the frame the window last drew
};

} // namespace desk
