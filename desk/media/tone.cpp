/*
 * Additive synthesis in three steps: addPartial sums decaying sines into the mix's floats, toPcm16
 * scales them to 16 bits, and waveFileOf puts a header before the result. Sums may pass 1 on the
 * way, since scaling comes only at the end. The buffer never grows here, so a caller sizes it
 * before adding sound.
 */
#include "desk/media/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace desk::media {

void addPartial(Mix& mix, double startSeconds, double hertz, double amplitude, double decaySeconds)
{
    constexpr double kAttack = 0.005;
    // e^-7 is about -60 dB: past that the partial adds nothing one could hear.
    const double length = kAttack + 7.0 * decaySeconds;
    // A start before zero is moved to the first sample, while the end still counts from the time
    // asked for.
    const auto first = std::size_t(std::max(0.0, startSeconds * mix.rate));
    const auto last = std::min(mix.samples.size(), std::size_t((startSeconds + length) * mix.rate));
    const double step = 2.0 * std::numbers::pi * hertz / mix.rate;
    for (std::size_t i = first; i < last; ++i) {
        const double t = double(i - first) / mix.rate;
        // Both branches give 1 where the attack ends, so the level does not jump.
        const double envelope = t < kAttack ? t / kAttack : std::exp(-(t - kAttack) / decaySeconds);
        mix.samples[i] += float(amplitude * envelope * std::sin(step * double(i - first)));
    }
}

void addBell(Mix& mix, double startSeconds, double hertz, double amplitude, double decaySeconds)
{
    // Ratios of a struck bell's partials to its fundamental; the higher ones die away sooner.
    struct Partial {
        double ratio, level, decay;
    };
    static constexpr Partial kPartials[] = {
        {1.0, 1.0, 1.0}, {2.0, 0.5, 0.6}, {2.76, 0.35, 0.4}, {5.4, 0.2, 0.25}, {8.93, 0.1, 0.15},
    };
    for (const Partial& p : kPartials) {
        addPartial(mix, startSeconds, hertz * p.ratio, amplitude * p.level, decaySeconds * p.decay);
    }
}

std::vector<std::int16_t> toPcm16(const Mix& mix, double peak)
{
    float loudest = 0.0f;
    for (float s : mix.samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    // With a peak of 0.7 and a loudest sample of 0.5 the gain is about 45874, and that sample
    // becomes 22937. A silent mix gets gain 0 instead of a division by zero.
    const double gain = loudest > 0.0f ? peak * 32767.0 / loudest : 0.0;
    std::vector<std::int16_t> pcm(mix.samples.size());
    std::transform(mix.samples.begin(), mix.samples.end(), pcm.begin(),
                   [gain](float s) { return std::int16_t(std::lround(s * gain)); });
    return pcm;
}

std::vector<std::uint8_t> waveFileOf(const Mix& mix)
{
    const std::vector<std::int16_t> pcm = toPcm16(mix);
    const auto dataBytes = std::uint32_t(pcm.size() * 2);
    std::vector<std::uint8_t> file(44 + std::size_t(dataBytes));
    std::size_t at = 0;
    // Low byte first, as RIFF wants: 22050 in four bytes is 22 56 00 00 in hex.
    auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file[at++] = std::uint8_t(value >> (8 * i));
    };
    auto name = [&](const char(&four)[5]) {
        for (int i = 0; i < 4; ++i)
            file[at++] = std::uint8_t(four[i]);
    };
    name("RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36.
    put(36 + dataBytes, 4);
    name("WAVE");
    name("fmt ");
    put(16, 4); // format chunk size
    put(1, 2);  // PCM
    put(1, 2);  // channels
    put(std::uint32_t(mix.rate), 4);
    put(std::uint32_t(mix.rate) * 2, 4); // bytes per second
    put(2, 2);                           // bytes per sample frame
    put(16, 2);                          // bits per sample
    name("data");
    put(dataBytes, 4);
    for (std::int16_t sample : pcm)
        put(std::uint16_t(sample), 2);
    return file;
}

Mix defaultTone()
{
    Mix mix;
    // 5512 samples. The first partial would run 0.355 s, so the buffer's end cuts it at under 1%
    // of its level.
    mix.samples.resize(std::size_t(0.25 * mix.rate));
    addPartial(mix, 0.0, 660.0, 1.0, 0.05);
    addPartial(mix, 0.0, 1320.0, 0.3, 0.03);
    return mix;
}

} // namespace desk::media
