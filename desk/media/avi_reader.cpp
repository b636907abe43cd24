#include "desk/media/avi_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <utility>

namespace desk::media {
namespace {

// Bounds on what a header may make the reader do. The largest frame side is far beyond any
// picture a movie window shows; the headers of real files take a few kilobytes, and the chunks
// a writer puts between two frames (sound, padding) are a handful.
constexpr int kLargestSide = 4096;
constexpr std::int64_t kLargestHeaders = 1 << 20;
constexpr int kMostChunksBeforeFrames = 256;
constexpr int kMostChunksBetweenFrames = 4096;
constexpr std::int64_t kMostFrames = 1 << 30;

std::uint32_t word32(const std::uint8_t* at)
{
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 |
           std::uint32_t(at[3]) << 24;
}

std::uint16_t word16(const std::uint8_t* at)
{
    return std::uint16_t(at[0] | at[1] << 8);
}

// A chunk's data takes a whole number of 16-bit words.
std::int64_t padded(std::uint32_t size)
{
    return std::int64_t(size) + (size & 1);
}

// The chunks of a header list in memory, each with its id and data.
struct Chunk {
    std::uint32_t id = 0;
    const std::uint8_t* data = nullptr;
    std::uint32_t size = 0;
};
std::vector<Chunk> chunksOf(const std::uint8_t* data, std::size_t size)
{
    std::vector<Chunk> chunks;
    std::size_t at = 0;
    while (size - at >= 8) {
        const std::uint32_t length =
            std::min<std::uint32_t>(word32(data + at + 4), std::uint32_t(size - at - 8));
        chunks.push_back({word32(data + at), data + at + 8, length});
        at += 8 + std::size_t(padded(length));
        at = std::min(at, size);
    }
    return chunks;
}

// A list chunk's kind ("strl") and its chunks; none when the chunk is no list of that kind.
std::vector<Chunk> listOf(const Chunk& chunk, std::uint32_t kind)
{
    if (chunk.id != fourCc("LIST") || chunk.size < 4 || word32(chunk.data) != kind)
        return {};
    return chunksOf(chunk.data + 4, chunk.size - 4);
}

const Chunk* find(const std::vector<Chunk>& chunks, std::uint32_t id)
{
    auto found =
        std::find_if(chunks.begin(), chunks.end(), [id](const Chunk& c) { return c.id == id; });
    return found == chunks.end() ? nullptr : &*found;
}

// The frame rate as a fraction in lowest terms: the stream's rate over its scale, or else the
// main header's microseconds a frame.
bool frameRate(std::uint32_t rate, std::uint32_t scale, std::uint32_t microseconds,
               FrameTiming& timing)
{
    std::uint64_t numerator = rate, denominator = scale;
    if (numerator == 0 || denominator == 0) {
        numerator = 1000000;
        denominator = microseconds;
    }
    if (denominator == 0)
        return false;
    const std::uint64_t common = std::gcd(numerator, denominator);
    numerator /= common;
    denominator /= common;
    if (numerator > 0x7FFFFFFF || denominator > 0x7FFFFFFF)
        return false;
    timing.rateNumerator = int(numerator);
    timing.rateDenominator = int(denominator);
    return true;
}

} // namespace

AviReader::~AviReader()
{
    if (file_ >= 0)
        ::close(file_);
}

bool AviReader::read(std::int64_t offset, void* into, std::size_t size) const
{
    if (offset < 0 || std::int64_t(size) > fileSize_ - offset)
        return false;
    auto* bytes = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t got = ::pread(file_, bytes, size, off_t(offset));
        if (got <= 0)
            return false;
        bytes += got;
        offset += got;
        size -= std::size_t(got);
    }
    return true;
}

AviOpen AviReader::open(const std::string& path)
{
    if (file_ >= 0)
        ::close(file_);
    video_ = {};
    frames_.clear();
    // Not blocking: whatever lies under the movie's name, opening it does not wait.
    file_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (file_ < 0 || ::fstat(file_, &status) != 0 || !S_ISREG(status.st_mode))
        return AviOpen::NotAvi;
    fileSize_ = status.st_size;

    std::uint8_t riff[12];
    if (!read(0, riff, sizeof riff) || word32(riff) != fourCc("RIFF") ||
        word32(riff + 8) != fourCc("AVI "))
        return AviOpen::NotAvi;
    // A writer that never came back to fill in the size leaves it short; the file ends it then.
    std::int64_t riffEnd = 8 + std::int64_t(word32(riff + 4));
    if (riffEnd <= 12 || riffEnd > fileSize_)
        riffEnd = fileSize_;

    bool headers = false;
    std::int64_t at = 12;
    for (int chunk = 0; chunk < kMostChunksBeforeFrames && riffEnd - at >= 8; ++chunk) {
        std::uint8_t head[12];
        if (!read(at, head, std::min<std::int64_t>(12, riffEnd - at)))
            return AviOpen::Damaged;
        const std::uint32_t id = word32(head), size = word32(head + 4);
        const bool list = id == fourCc("LIST") && riffEnd - at >= 12;
        if (list && word32(head + 8) == fourCc("hdrl")) {
            if (!readHeaders(at + 12, std::min<std::int64_t>(size, riffEnd - at - 8) - 4))
                return AviOpen::Damaged;
            headers = true;
        } else if (list && word32(head + 8) == fourCc("movi")) {
            if (!headers)
                return AviOpen::Damaged;
            next_ = at + 12;
            // A movie cut short, or still being written, ends where the file does.
            moviEnd_ = size < 4 ? riffEnd : std::min(riffEnd, at + 8 + std::int64_t(size));
            return AviOpen::Opened;
        }
        at += 8 + padded(size);
    }
    return AviOpen::Damaged;
}

bool AviReader::readHeaders(std::int64_t offset, std::int64_t size)
{
    if (size < 0 || size > kLargestHeaders)
        return false;
    std::vector<std::uint8_t> bytes(std::size_t(size), 0);
    if (!read(offset, bytes.data(), bytes.size()))
        return false;
    const std::vector<Chunk> header = chunksOf(bytes.data(), bytes.size());
    const Chunk* main = find(header, fourCc("avih"));
    std::uint32_t microseconds = 0, totalFrames = 0;
    if (main != nullptr && main->size >= 20) {
        microseconds = word32(main->data);
        totalFrames = word32(main->data + 16);
    }
    // The first video stream is the movie; its chunks are named by its number.
    int stream = 0;
    for (const Chunk& chunk : header) {
        const std::vector<Chunk> list = listOf(chunk, fourCc("strl"));
        if (list.empty())
            continue;
        const Chunk* streamHeader = find(list, fourCc("strh"));
        const Chunk* format = find(list, fourCc("strf"));
        if (streamHeader == nullptr || streamHeader->size < 36 ||
            word32(streamHeader->data) != fourCc("vids")) {
            ++stream;
            continue;
        }
        if (format == nullptr || format->size < 40 || stream > 99)
            return false;
        const std::uint8_t* s = streamHeader->data;
        const std::uint8_t* f = format->data;
        const auto width = std::int32_t(word32(f + 4));
        const auto height = std::int32_t(word32(f + 8));
        // A top-down picture says so by a negative height; the codec decides what it means.
        const std::int64_t rows = height < 0 ? -std::int64_t(height) : height;
        if (width <= 0 || width > kLargestSide || rows <= 0 || rows > kLargestSide)
            return false;
        video_.width = width;
        video_.height = int(rows);
        video_.bitsPerPixel = word16(f + 14);
        video_.codec = word32(f + 16);
        if (!frameRate(word32(s + 24), word32(s + 20), microseconds, video_.timing))
            return false;
        std::int64_t frames = word32(s + 32);
        if (frames <= 0)
            frames = totalFrames;
        // A file that says nothing of its length is shown as a still.
        video_.timing.frames = int(std::clamp<std::int64_t>(frames, 1, kMostFrames));
        const std::uint32_t formatSize = std::clamp<std::uint32_t>(word32(f), 40, format->size);
        if (video_.bitsPerPixel <= 8) {
            const std::uint32_t colours =
                std::min<std::uint32_t>({word32(f + 32) == 0 ? 256u : word32(f + 32), 256u,
                                         (format->size - formatSize) / 4});
            for (std::uint32_t c = 0; c < colours; ++c) {
                const std::uint8_t* quad = f + formatSize + 4 * c;
                video_.palette.push_back(rgb(quad[2], quad[1], quad[0]));
            }
        }
        const std::uint32_t number =
            std::uint32_t('0' + stream / 10) | std::uint32_t('0' + stream % 10) << 8;
        frameIds_[0] = number | fourCc("\0\0dc");
        frameIds_[1] = number | fourCc("\0\0db");
        return true;
    }
    return false;
}

bool AviReader::findNextFrame()
{
    for (int chunk = 0; chunk < kMostChunksBetweenFrames && moviEnd_ - next_ >= 8; ++chunk) {
        std::uint8_t head[12];
        if (!read(next_, head, 8))
            return false;
        const std::uint32_t id = word32(head), size = word32(head + 4);
        // Grouped chunks ("rec ") are read as if they were not grouped.
        if (id == fourCc("LIST")) {
            next_ += 12;
            continue;
        }
        const std::int64_t data = next_ + 8;
        next_ = data + padded(size);
        if (id == frameIds_[0] || id == frameIds_[1]) {
            // The file's end cuts a frame short: what there is of it is shown.
            frames_.push_back({data, std::uint32_t(std::min<std::int64_t>(size, moviEnd_ - data))});
            return true;
        }
    }
    return false;
}

bool AviReader::readFrame(int k, std::size_t most, std::vector<std::uint8_t>& bytes)
{
    bytes.clear();
    if (k < 0 || file_ < 0)
        return false;
    while (std::size_t(k) >= frames_.size()) {
        if (!findNextFrame())
            return false;
    }
    const Place& place = frames_[std::size_t(k)];
    bytes.resize(std::min<std::size_t>(place.size, most));
    return read(place.offset, bytes.data(), bytes.size());
}

} // namespace desk::media
