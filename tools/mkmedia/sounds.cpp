/*
 * Builds three short sounds out of silence and writes each as a WAV file into a folder. Each
 * builder sizes its samples first and then adds its notes at their start times; writeSounds saves
 * them in turn and stops at the first that fails.
 */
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
    // The length is cut down to a whole number of samples.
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
        // The strikes fall at 0, 0.22, 0.44 and 0.66.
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
            // The first note gets 261.63, 523.26 and 784.89, at levels 0.6, 0.3 and 0.2.
            desk::media::addPartial(mix, 0.03 * i, kNotes[i] * harmonic, 1.0 / harmonic,
                                    0.6 / harmonic);
        }
    }
    return mix;
}

bool writeWav(const std::string& path, const Mix& mix)
{
    const std::vector<std::uint8_t> file = desk::media::waveFileOf(mix);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    // Flushing brings a write error out now; a file that did not open fails here too.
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
