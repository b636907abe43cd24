#pragma once
// An AVI file read only as far as its video frames are wanted: the headers, the format of the
// first video stream, and then, frame by frame, the bytes of each frame in the order the file
// keeps them. Nothing is read past the last frame asked for, so a file far larger than its
// frames (padded, or with an index that points anywhere) costs what its frames cost; the
// index is never read, since the frames lie in playing order anyway. Every count and size the
// file gives is checked against the file before it is used.

#include <cstdint>
#include <string>
#include <vector>

#include "desk/media/frame_timing.h"
#include "desk/raster/bitmap.h"

namespace desk::media {

// A four-character code as the file stores it, first character in the lowest byte.
constexpr std::uint32_t fourCc(const char (&code)[5])
{
    return std::uint32_t(std::uint8_t(code[0])) | std::uint32_t(std::uint8_t(code[1])) << 8 |
           std::uint32_t(std::uint8_t(code[2])) << 16 | std::uint32_t(std::uint8_t(code[3])) << 24;
}

struct AviVideo {
    std::uint32_t codec = 0; // the stream's compression
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    FrameTiming timing;
    std::vector<Pixel> palette; // the colours of a palettised stream, as the header gives them
};

enum class AviOpen {
    NotAvi,  // no RIFF AVI file at all (or not there)
    Damaged, // an AVI file whose headers make no sense to this reader
    Opened,
};

class AviReader {
public:
    AviReader() = default;
    ~AviReader();
    AviReader(const AviReader&) = delete;
    AviReader& operator=(const AviReader&) = delete;

    // Reads the headers of `path`, a regular file (a reader opens one file, once); never
    // waits on anything that is not one.
    AviOpen open(const std::string& path);
    const AviVideo& video() const { return video_; }

    // The bytes of the video stream's frame k, at most `most` of them (what the codec can use
    // of a frame: a chunk that says it is larger is not read to its end); false when the file
    // holds no frame k (it ends before it, or is damaged there). A frame the file left empty
    // is true with no bytes. The frames are found in order, each read once as far as the one
    // asked for.
    bool readFrame(int k, std::size_t most, std::vector<std::uint8_t>& bytes);

private:
    struct Place {
        std::int64_t offset;
        std::uint32_t size;
    };
    bool read(std::int64_t offset, void* into, std::size_t size) const;
    bool readHeaders(std::int64_t offset, std::int64_t size);
    bool findNextFrame();

    int file_ = -1;
    std::int64_t fileSize_ = 0;
    AviVideo video_;
    std::uint32_t frameIds_[2] = {}; // "NNdc" and "NNdb" of the video stream N
    std::vector<Place> frames_;      // the frames found so far
    std::int64_t next_ = 0;          // where the next chunk of the movie's list starts
    std::int64_t moviEnd_ = 0;
};

} // namespace desk::media
