#pragma once
// The desk's sounds: one player for a run of a program, and a record of the sounds the program
// asked for lately, which stays with the desk after the run so that whoever drove it can look.
//
// With real time the sounds go to the system's audio device, and are silent where there is
// none. Under a virtual clock a driver runs the program and nothing may hang on real time, so
// they go to no device: each request is recorded with what it would have come to.

#include <deque>
#include <memory>
#include <string>

#include "desk/media/sound.h"

namespace desk {

struct Desk;

// How many of the latest requests the desk keeps: a program that greets every opening of a
// dialog with a sound asks for thousands in a day.
constexpr std::size_t kSoundRequestsKept = 64;

struct RunSounds {
    std::shared_ptr<media::SoundPlayer> player; // made at the first sound, gone with the run
    std::deque<media::SoundRequest> requests;   // the latest, oldest first
};

// `file` is a path, or one of the program's own files by its name (desk/program_files.h). A new
// sound cuts off the one playing, unless noWait is given, when nothing plays while a sound is
// still playing.
media::Heard playSound(Desk& desk, const std::string& file, media::PlayFlags flags);
// Cuts off what is playing.
void stopSound(Desk& desk);
// The player goes, and what plays with it: the run is over. The requests stay.
void endSounds(Desk& desk);

const std::deque<media::SoundRequest>& soundRequests(const Desk& desk);
// Null before the first sound and after the run.
media::SoundPlayer* soundPlayer(const Desk& desk);

} // namespace desk
