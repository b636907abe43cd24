// A run's sounds apart from playing them: what was asked for, and the player's end. Whatever
// only reads them or ends a run (the dump, a chart drawn on a desk without a display) does not
// bring in the audio.

#include "desk/desk.h"
#include "desk/multimedia/sounds.h"

namespace desk {

void endSounds(Desk& desk)
{
    if (desk.sounds)
        desk.sounds->player.reset();
}

const std::deque<media::SoundRequest>& soundRequests(const Desk& desk)
{
    static const std::deque<media::SoundRequest> none;
    return desk.sounds ? desk.sounds->requests : none;
}

media::SoundPlayer* soundPlayer(const Desk& desk)
{
    return desk.sounds ? desk.sounds->player.get() : nullptr;
}

} // namespace desk
