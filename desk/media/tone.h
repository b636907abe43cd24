#pragma once
// A little additive synthesis: decaying sine partials mixed into a buffer. Our default sound
// and the sample sounds of the build are made with it, so no sound we ship comes from elsewhere.

#include <cstdint>
#include <vector>

namespace desk::media {

// Mono samples in [-1, 1] at `rate` samples per second.
struct Mix {
    int rate = 22050;
    std::vector<float> samples;
};

// Adds a sine of `hertz` starting at `startSeconds`, with a 5 ms attack and then an exponential
// decay to 1/e every `decaySeconds`, lasting until it falls below audibility or the mix ends.
void addPartial(Mix& mix, double startSeconds, double hertz, double amplitude, double decaySeconds);

// Adds a struck-bell note: a fundamental and the inharmonic partials that make a bell a bell.
void addBell(Mix& mix, double startSeconds, double hertz, double amplitude, double decaySeconds);

// 16-bit samples, the loudest at `peak` of full scale.
std::vector<std::int16_t> toPcm16(const Mix& mix, double peak = 0.7);

// A canonical WAV file of the mix: a 44-byte header and 16-bit mono PCM.
std::vector<std::uint8_t> waveFileOf(const Mix& mix);

// The short tone we play when a sound is asked for and its file cannot be read.
Mix defaultTone();

} // namespace desk::media
