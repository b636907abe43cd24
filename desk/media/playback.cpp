/*
 * Derives the position from the clock at each update instead of counting ticks, so late or skipped
 * ticks cause no drift.
 */
#include "desk/media/playback.h"

#include <algorithm>

namespace desk::media {

void Playback::seek(int frame)
{
    playing_ = false;
    position_ = std::clamp(frame, 0, frameCount());
}

void Playback::play(Millis now, int to)
{
    if (position_ >= frameCount()) {
        position_ = 0;
    }
    to_ = std::clamp(to, 0, frameCount());
    playing_ = to_ > position_;
    // Backdates the start to frame 0: resuming at frame 30 at 15/1 puts origin_ 2000 ms before
    // now.
    origin_ = now - timing_.frameStart(position_);
}

bool Playback::stop(Millis now)
{
    if (!playing_) {
        return false;
    }
    update(now);
    playing_ = false;
    return true;
}

bool Playback::update(Millis now)
{
    if (!playing_) {
        return false;
    }
    position_ = std::min(timing_.frameDueAt(now - origin_), to_);
    playing_ = position_ < to_;
    return !playing_;
}

Millis Playback::nextChange() const
{
    return origin_ + timing_.frameStart(position_ + 1);
}

} // namespace desk::media
