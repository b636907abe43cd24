// The sound loader fed damaged files: whatever a sound file holds, asking for it to be played
// is safe and comes to its sound or to silence (never the default tone when told not to).

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <stdlib.h>
#include <string>

#include "desk/media/sound.h"
#include "fuzz/scratch.h"

namespace {
// One player for the whole run, on a device that plays nothing, so that each sound is converted
// for a device as it is for a real one.
desk::media::SoundPlayer& player()
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    static desk::media::SoundPlayer sounds(desk::media::SoundOutput::Device);
    return sounds;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::ScratchPath file("sound.wav");
    const std::string& path = file.path;
    static desk::media::SoundPlayer& sounds = player();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));

    if (sounds.play(path, {.noDefault = true}) == desk::media::Heard::DefaultTone)
        abort();
    sounds.stop();
    return 0;
}
