/*
 * Finds a sound's file, hands it to the desk's one player and records the outcome. Stopping goes
 * through the same player and into the same record.
 */
#include "desk/multimedia/sounds.h"

#include "desk/program_files.h"

namespace desk {

namespace {

media::SoundPlayer& player(Desk& desk)
{
    // The clock decides the output only here, on first use; later calls reuse the player.
    if (!desk.sounds) {
        auto output =
            desk.clock.isVirtual() ? media::SoundOutput::None : media::SoundOutput::Device;
        desk.sounds = std::make_shared<media::SoundPlayer>(output);
    }
    return *desk.sounds;
}

void record(Desk& desk, media::SoundRequest request)
{
    // Room is made first, so 64 entries stay 64.
    if (desk.soundRequests.size() == kSoundRequestsKept)
        desk.soundRequests.pop_front();
    desk.soundRequests.push_back(std::move(request));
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
