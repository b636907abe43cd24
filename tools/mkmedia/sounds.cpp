#include <cstdio>
#include <fstream>

#include "desk/media/tone.h"
#include "tools/mkmedia/sample_media.h"

namespace mkmedia {
namespace {

using desk::media::Mix;

Mix silence(double seconds)
{
    Mix mix;
    mix.samples.resize(std::size_t(seconds * mix.rate));
    return mix;
}

Mix ding()
{
    Mix mix = silence(1.2);
    desk::media::addBell(mix, 0.0, 1318.5, 1.0, 0.35); // E6
    return mix;
}

Mix chimes()
{
    // G6, E6, C6, G5, each struck while the one before still rings.
    Mix mix = silence(2.0);
    constexpr double kNotes[] = {1568.0, 1318.5, 1046.5, 784.0};
    for (int i = 0; i < 4; ++i) {
        desk::media::addBell(mix, 0.22 * i, kNotes[i], 1.0, 0.4);
    }
    return mix;
}

Mix chord()
{
    // C major, C4 E4 G4 C5, gently strummed, each note with two soft overtones.
    Mix mix = silence(1.8);
    constexpr double kNotes[] = {261.63, 329.63, 392.0, 523.25};
    for (int i = 0; i < 4; ++i) {
        for (int harmonic = 1; harmonic <= 3; ++harmonic) {
            desk::media::addPartial(mix, 0.03 * i, kNotes[i] * harmonic, 1.0 / harmonic,
                                    0.6 / harmonic);
        }
    }
    return mix;
}

void putLittleEndian(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.put(char((value >> (8 * i)) & 0xFF));
    }
}

// A canonical 44-byte header and 16-bit mono PCM.
bool writeWav(const std::string& path, const Mix& mix)
{
    const std::vector<std::int16_t> pcm = desk::media::toPcm16(mix);
    const auto dataBytes = std::uint32_t(pcm.size() * 2);
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    putLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLittleEndian(out, 16, 4); // format chunk size
    putLittleEndian(out, 1, 2);  // PCM
    putLittleEndian(out, 1, 2);  // channels
    putLittleEndian(out, std::uint32_t(mix.rate), 4);
    putLittleEndian(out, std::uint32_t(mix.rate) * 2, 4); // bytes per second
    putLittleEndian(out, 2, 2);                           // bytes per sample frame
    putLittleEndian(out, 16, 2);                          // bits per sample
    out.write("data", 4);
    putLittleEndian(out, dataBytes, 4);
    for (std::int16_t sample : pcm) {
        putLittleEndian(out, std::uint16_t(sample), 2);
    }
    if (!out.flush()) {
        std::fprintf(stderr, "wavelore-mkmedia: %s: cannot write\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

bool writeSounds(const std::string& folder)
{
    return writeWav(folder + "/ding.wav", ding()) && writeWav(folder + "/chimes.wav", chimes()) &&
           writeWav(folder + "/chord.wav", chord());
}

} // namespace mkmedia
