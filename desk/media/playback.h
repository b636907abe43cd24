#pragma once
// Where a playing movie stands, by the desk's clock: the part of a movie window that needs no
// window. The movie window keeps one beside its Movie, and on each tick of the clock:
//
//     if (playback.update(clock.now())) notifyStopped();        // reached the end it played to
//     paint(movie.frame(playback.frameOnShow(), width, height));
//     if (playback.playing()) setTimerFor(playback.nextChange());
//
// Positions are frame numbers; frameCount() is the end, where the last frame stays on show.
// Playing starts from the current position, except that from the end it starts again at the
// first frame, so a window that plays again whenever playing stops shows the movie in a loop.
// Seeking stops playing, as stopping does; only stop() and update() say so, as a notification
// of the stop is the caller's to send.

#include "desk/media/frame_timing.h"

namespace desk::media {

class Playback {
public:
    Playback() = default;
    explicit Playback(const FrameTiming& timing) : timing_(timing) {}

    int frameCount() const { return timing_.frames; }
    int position() const { return position_; }
    int frameOnShow() const { return position_ < frameCount() ? position_ : frameCount() - 1; }
    bool playing() const { return playing_; }

    // Stops where it is and goes to `frame` (0 to frameCount()).
    void seek(int frame);
    // Plays from the position until the position reaches `to` (frameCount() for the end).
    // Nothing plays when `to` is not past where playing would start.
    void play(Millis now, int to);
    // True when it was playing.
    bool stop(Millis now);
    // Moves the position on to the frame due at `now`. True when that reached the end of
    // playing, which then stops.
    bool update(Millis now);
    // While playing, when the position is next due to change.
    Millis nextChange() const;

private:
    FrameTiming timing_;
    int position_ = 0;
    int to_ = 0;
    bool playing_ = false;
    Millis origin_ = 0; // when frame 0 would have been due, had playing started there
};

} // namespace desk::media
