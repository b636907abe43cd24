#include "desk/sounds.h"

#include <SDL.h>

#include "desk/program_files.h"

namespace desk {

namespace {

// SDL keeps an error text for each thread that met an error, as a missing sound file is one.
// The UI thread is not one of SDL's own threads, so it hands its text back with the player.
void dropPlayer(media::SoundPlayer* player)
{
    delete player;
    SDL_TLSCleanup();
}

media::SoundPlayer& player(Desk& desk)
{
    if (!desk.sounds) {
        auto output =
            desk.clock.isVirtual() ? media::SoundOutput::None : media::SoundOutput::Device;
        desk.sounds =
            std::shared_ptr<media::SoundPlayer>(new media::SoundPlayer(output), dropPlayer);
    }
    return *desk.sounds;
}

} // namespace

media::Heard playSound(Desk& desk, const std::string& file, media::PlayFlags flags)
{
    media::SoundPlayer& sounds = player(desk);
    media::Heard heard = sounds.play(findProgramFile(file), flags);
    desk.soundRequests.push_back(sounds.requests().back());
    return heard;
}

void stopSound(Desk& desk)
{
    media::SoundPlayer& sounds = player(desk);
    sounds.stop();
    desk.soundRequests.push_back(sounds.requests().back());
}

} // namespace desk
