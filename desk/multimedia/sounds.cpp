/*
 * Plays and stops a desk's sounds and logs each request. The record and the player are both made
 * on first need, so even a stop before the first sound makes a player.
 */
#include "desk/multimedia/sounds.h"

#include "desk/desk.h"
#include "desk/program_files.h"

namespace desk {

namespace {

RunSounds& sounds(Desk& desk)
{
    if (!desk.sounds)
        desk.sounds = std::make_shared<RunSounds>();
    return *desk.sounds;
}

media::SoundPlayer& player(Desk& desk)
{
    RunSounds& s = sounds(desk);
    // The clock is asked only here, so a player keeps its output until the run drops it.
    if (!s.player) {
        auto output =
            desk.clock.isVirtual() ? media::SoundOutput::None : media::SoundOutput::Device;
        s.player = std::make_shared<media::SoundPlayer>(output);
    }
    return *s.player;
}

void record(Desk& desk, media::SoundRequest request)
{
    std::deque<media::SoundRequest>& requests = sounds(desk).requests;
    // Dropping the oldest first holds the queue at 64; equality is enough because requests are
    // added one at a time.
    if (requests.size() == kSoundRequestsKept)
        requests.pop_front();
    requests.push_back(std::move(request));
}

} // namespace

media::Heard playSound(Desk& desk, const std::string& file, media::PlayFlags flags)
{
    const std::string path = findProgramFile(file);
    media::Heard heard = player(desk).play(path, flags);
    record(desk, {false, path, flags, heard});
    return heard;
}

void stopSound(Desk& desk)
{
    player(desk).stop();
    media::SoundRequest stop;
    stop.stop = true;
    record(desk, std::move(stop));
}

} // namespace desk
