#include "desk/media/video1.h"

#include <algorithm>
#include <iterator>

#include "desk/media/avi_reader.h"

namespace desk::media {
namespace {

// A 15-bit colour's channels spread over 8 bits, the top bits repeated below.
Pixel fromRgb555(std::uint16_t colour)
{
    auto channel = [](unsigned five) { return std::uint8_t(five << 3 | five >> 2); };
    return rgb(channel(colour >> 10 & 31), channel(colour >> 5 & 31), channel(colour & 31));
}

// The codes of one frame, read from the front; reading past the end gives nothing.
class Codes {
public:
    explicit Codes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool has(std::size_t count) const { return bytes_.size() - at_ >= count; }
    std::uint8_t byte() { return bytes_[at_++]; }
    std::uint16_t word()
    {
        const std::uint16_t low = byte();
        return std::uint16_t(low | byte() << 8);
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

} // namespace

bool isVideo1(std::uint32_t codec)
{
    constexpr std::uint32_t kNames[] = {fourCc("MSVC"), fourCc("msvc"), fourCc("CRAM"),
                                        fourCc("cram"), fourCc("WHAM"), fourCc("wham")};
    return std::find(std::begin(kNames), std::end(kNames), codec) != std::end(kNames);
}

std::size_t mostVideo1Bytes(const Video1Stream& stream, Size size)
{
    const std::size_t blocks = std::size_t(size.width / 4) * std::size_t(size.height / 4);
    return blocks * (stream.palettised ? 2 + 8 : 2 + 16);
}

void decodeVideo1(const Video1Stream& stream, std::span<const std::uint8_t> bytes, Bitmap& picture)
{
    const int blocksWide = picture.width() / 4, blocksHigh = picture.height() / 4;
    auto colourOf = [&stream](unsigned index) {
        return index < stream.palette.size() ? stream.palette[index] : Pixel(0);
    };
    Codes codes(bytes);
    int skip = 0;
    Pixel colours[8] = {};
    // Blocks from the bottom row up, left to right; within a block, pixels from its bottom row
    // up, each row left to right, one bit of the flags a pixel from the lowest.
    for (int blockRow = 0; blockRow < blocksHigh; ++blockRow) {
        const int bottom = blocksHigh * 4 - 1 - blockRow * 4;
        for (int blockColumn = 0; blockColumn < blocksWide; ++blockColumn) {
            if (skip > 0) {
                --skip;
                continue;
            }
            if (!codes.has(2))
                return;
            const std::uint8_t low = codes.byte(), high = codes.byte();
            const int left = blockColumn * 4;
            auto paint = [&](auto colourAt) {
                for (int y = 0; y < 4; ++y) {
                    Pixel* row = picture.row(bottom - y) + left;
                    for (int x = 0; x < 4; ++x)
                        row[x] = colourAt(x, y);
                }
            };
            if ((high & 0xFC) == 0x84) {
                // Leave this block and the next ones as they are.
                skip = ((high - 0x84) << 8) + low - 1;
                // A count of none leaves every block after it as it was.
                if (skip < 0)
                    return;
                continue;
            }
            const unsigned flags = unsigned(high) << 8 | low;
            // A set bit takes the first colour of its pair, a clear one the second.
            auto pairOf = [flags](int x, int y) { return ((flags >> (y * 4 + x)) & 1) ^ 1; };
            auto quarterOf = [](int x, int y) { return (y & 2) << 1 | (x & 2); };
            if (stream.palettised) {
                if (high < 0x80) {
                    if (!codes.has(2))
                        return;
                    colours[0] = colourOf(codes.byte());
                    colours[1] = colourOf(codes.byte());
                    paint([&](int x, int y) { return colours[pairOf(x, y)]; });
                } else if (high >= 0x90) {
                    if (!codes.has(8))
                        return;
                    for (Pixel& colour : colours)
                        colour = colourOf(codes.byte());
                    paint([&](int x, int y) { return colours[quarterOf(x, y) + pairOf(x, y)]; });
                } else {
                    const Pixel one = colourOf(low);
                    paint([one](int, int) { return one; });
                }
                continue;
            }
            if (high >= 0x80) {
                const Pixel one = fromRgb555(std::uint16_t(flags));
                paint([one](int, int) { return one; });
                continue;
            }
            if (!codes.has(4))
                return;
            const std::uint16_t first = codes.word();
            colours[0] = fromRgb555(first);
            colours[1] = fromRgb555(codes.word());
            // The first colour's top bit says there are eight: two for each quarter.
            if ((first & 0x8000) == 0) {
                paint([&](int x, int y) { return colours[pairOf(x, y)]; });
                continue;
            }
            if (!codes.has(12))
                return;
            for (int c = 2; c < 8; ++c)
                colours[c] = fromRgb555(codes.word());
            paint([&](int x, int y) { return colours[quarterOf(x, y) + pairOf(x, y)]; });
        }
    }
}

} // namespace desk::media
