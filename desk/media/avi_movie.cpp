/*
 * Plays a movie by decoding its frames in order into one picture and scaling the part that is
 * asked for. The functions behind the table share an AviMovie, which the caller holds as a
 * MovieDecoder from open until close. Decoding only runs forwards, so an earlier frame means
 * starting again from frame 0. The scaled result is kept and reused while frame, size and part
 * stay the same.
 */
#include "desk/media/avi_movie.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "desk/media/avi_reader.h"
#include "desk/media/scale.h"
#include "desk/media/video1.h"

namespace desk::media {
namespace {

struct AviMovie : MovieDecoder {
    AviReader reader;
    Video1Stream stream;
    std::size_t mostCodes = 0;
    std::vector<std::uint8_t> codes;
    // The frame on show, as the file stores it; -1 before the first.
    Bitmap picture;
    int shown = -1;
    bool ended = false; // the file holds no frame after `shown`
    // The last picture scaled: frame scaledIndex at scaledSize, the part scaledPart of it.
    Bitmap scaled;
    int scaledIndex = -1;
    Size scaledSize;
    Rect scaledPart;

    // Decodes forwards until frame k is on show, or the last frame the file holds.
    void advanceTo(int k)
    {
        while (shown < k && !ended) {
            // Each frame is decoded over the one before, as Video 1 may leave blocks unchanged, so
            // none can be skipped.
            if (!reader.readFrame(shown + 1, mostCodes, codes)) {
                ended = true;
                return;
            }
            decodeVideo1(stream, codes, picture);
            ++shown;
        }
    }
    // Back to the start, with frame 0 on show; false when the file gives no frame 0.
    bool restart()
    {
        picture = Bitmap(reader.video().width, reader.video().height);
        shown = -1;
        ended = false;
        scaledIndex = -1;
        advanceTo(0);
        return shown == 0;
    }
};

AviMovie& movieOf(MovieDecoder* decoder)
{
    // Valid only for decoders that this file's open returned.
    return *static_cast<AviMovie*>(decoder);
}
const AviMovie& movieOf(const MovieDecoder* decoder)
{
    return *static_cast<const AviMovie*>(decoder);
}

MovieDecoder* open(const char* path)
{
    auto movie = std::make_unique<AviMovie>();
    if (movie->reader.open(path) != AviOpen::Opened || !isVideo1(movie->reader.video().codec))
        return nullptr;
    const AviVideo& video = movie->reader.video();
    movie->stream = {video.bitsPerPixel == 8, video.palette};
    movie->mostCodes = mostVideo1Bytes(movie->stream, {video.width, video.height});
    // Frame 0 is decoded here, so a movie that opens has a picture to show. The caller owns the
    // result and gives it back through close.
    return movie->restart() ? movie.release() : nullptr;
}

void close(MovieDecoder* decoder)
{
    delete &movieOf(decoder);
}

Size sourceSize(const MovieDecoder* decoder)
{
    const AviVideo& video = movieOf(decoder).reader.video();
    return {video.width, video.height};
}

FrameTiming timing(const MovieDecoder* decoder)
{
    return movieOf(decoder).reader.video().timing;
}

bool rewind(MovieDecoder* decoder)
{
    return movieOf(decoder).restart();
}

const Bitmap* frame(MovieDecoder* decoder, int k, int width, int height, Rect seen, Point* origin)
{
    static const Bitmap kNothing;
    AviMovie& m = movieOf(decoder);
    // Only the visible part is scaled: at 320 by 240, a seen area from (-10, 0) to (100, 50)
    // becomes (0, 0) to (100, 50), and the origin is (0, 0).
    const Rect part = seen.intersect({0, 0, width, height});
    *origin = {part.left, part.top};
    // Nothing visible is no failure: an empty bitmap comes back, while null means that going back
    // failed.
    if (part.empty())
        return &kNothing;
    k = std::clamp(k, 0, m.reader.video().timing.frames - 1);
    // Asking for frame 5 while 9 is on show restarts and decodes 0 to 5.
    if (k < m.shown && !m.restart())
        return nullptr;
    m.advanceTo(k);
    // Compares with the frame reached, not the one asked for: past an early end of the file the
    // last picture is reused.
    if (m.scaledIndex != m.shown || m.scaledSize != Size{width, height} || m.scaledPart != part) {
        scalePart(m.picture, {width, height}, part, m.scaled);
        m.scaledIndex = m.shown;
        m.scaledSize = {width, height};
        m.scaledPart = part;
    }
    // The bitmap belongs to the decoder; the next call may overwrite it and close frees it.
    return &m.scaled;
}

} // namespace

MovieKind movieKind(const std::string& path)
{
    AviReader reader;
    switch (reader.open(path)) {
    case AviOpen::NotAvi: return MovieKind::None;
    case AviOpen::Damaged: return MovieKind::Other;
    case AviOpen::Opened: break;
    }
    return isVideo1(reader.video().codec) ? MovieKind::Video1 : MovieKind::Other;
}

const MovieModule& aviMovieTable()
{
    // Filled by position, so the order must match the members of MovieModule.
    static const MovieModule table{
        kMovieModuleVersion, open, close, sourceSize, timing, frame, rewind};
    return table;
}

} // namespace desk::media
