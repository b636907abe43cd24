// The sound loader fed damaged files: whatever a WAV file's bytes hold, judging and decoding
// them for the device is safe, and only a file whose header the player takes is decoded.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "desk/media/sound.h"
#include "desk/media/wave_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> file(data, size);
    const auto samples = desk::media::decodeSound(file);
    const auto format = desk::media::readWaveFormat(file);
    if (samples &&
        (!format || desk::media::judgeWaveFormat(*format) != desk::media::SoundVerdict::Playable))
        std::abort();
    return 0;
}
