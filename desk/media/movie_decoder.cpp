// The movie decoder: FFmpeg behind the module's table of functions (movie_module.h).

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

extern "C" {
#include <libavutil/log.h>
}

#include "desk/media/ffmpeg_owners.h"
#include "desk/media/movie_module.h"

namespace desk::media {
namespace {

struct FormatCloser {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};

// A movie that will not play is skipped without a word, so the library must not speak either.
void silenceLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

// What the library may read for one step, beyond which the step is given up: opening (the
// headers, the index and a few frames to learn the stream's format) and each packet or seek
// after. A file padded with zeros, or whose index points into them, would otherwise be searched
// byte by byte to its end for a chunk that is not there.
constexpr std::int64_t kOpeningBytes = 32 << 20;
constexpr std::int64_t kStepBytes = 16 << 20;

} // namespace

struct FfmpegMovie : MovieDecoder {
    std::string path;
    std::unique_ptr<AVFormatContext, FormatCloser> format;
    // The file being read, and what it may read in the step under way from where it stood.
    AVFormatContext* reading = nullptr;
    std::int64_t stepFrom = 0;
    std::int64_t stepBytes = 0;
    ffmpeg::Codec codec;
    ffmpeg::Packet packet;
    // The frame on show, and the one decoded after it but not yet due.
    ffmpeg::Frame shown;
    ffmpeg::Frame ahead;
    ffmpeg::Scaler scaler;
    // What the scaler was made for. The scaler's own cache cannot tell: it notes the flags and
    // formats it settled on, not the ones asked for, so it would build a new one every frame.
    struct ScalerKey {
        int sourceWidth = 0, sourceHeight = 0, sourceFormat = -1, width = 0, height = 0;
        bool operator==(const ScalerKey&) const = default;
    } scalerKey;
    int stream = -1;
    AVRational rate{0, 1};
    FrameTiming timing;
    std::int64_t firstTimestamp = 0;
    int shownIndex = -1;
    int aheadIndex = -1;
    bool fileEnded = false; // the decoder has been told there are no more packets
    bool drained = false;   // and has given every frame it had
    // The movie's packets read since the start: once there are as many as the movie has frames,
    // nothing more is read, so a file far larger than its frames (padded, or with an index that
    // points anywhere) is not searched to its end for more.
    int packetsRead = 0;
    // The last picture scaled: frame scaledIndex at scaledSize, the part scaledPart of it.
    Bitmap scaled;
    int scaledIndex = -1;
    Size scaledSize;
    Rect scaledPart;

    bool open();
    bool seekToStart();
    bool decodeFirst();
    bool decodeNext(AVFrame* into);
    int indexOf(const AVFrame* frame) const;
    // Decodes forwards until the frame on show is the one due at k.
    void advanceTo(int k);
    int countFrames() const;

    // The library asks whether to give up what it is reading.
    static int overBudget(void* movie);
    void allow(std::int64_t bytes);
};

int FfmpegMovie::overBudget(void* movie)
{
    const FfmpegMovie& m = *static_cast<const FfmpegMovie*>(movie);
    if (m.reading == nullptr || m.reading->pb == nullptr) {
        return 0;
    }
    return m.reading->pb->bytes_read - m.stepFrom > m.stepBytes ? 1 : 0;
}

void FfmpegMovie::allow(std::int64_t bytes)
{
    stepFrom = reading != nullptr && reading->pb != nullptr ? reading->pb->bytes_read : 0;
    stepBytes = bytes;
}

bool FfmpegMovie::open()
{
    silenceLibrary();
    format.reset();
    reading = nullptr;
    codec.reset();
    // The movie is an AVI file and nothing else: the AVI demuxer alone, reading the file itself
    // through the file protocol alone. A playlist or concat list under the movie's name would
    // otherwise open whatever files it names, itself included.
    const AVInputFormat* avi = av_find_input_format("avi");
    if (avi == nullptr) {
        return false;
    }
    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", "avi", 0);
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* opened = avformat_alloc_context();
    if (opened == nullptr) {
        av_dict_free(&options);
        return false;
    }
    opened->interrupt_callback = {overBudget, this};
    reading = opened;
    allow(kOpeningBytes);
    // "file:" so that a name with a colon in it is never taken for another protocol's address.
    const std::string address = "file:" + path;
    const int result = avformat_open_input(&opened, address.c_str(), avi, &options);
    av_dict_free(&options);
    if (result < 0) {
        reading = nullptr;
        return false;
    }
    format.reset(opened);
    if (avformat_find_stream_info(format.get(), nullptr) < 0) {
        return false;
    }
    const AVCodec* decoderType = nullptr;
    stream = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoderType, 0);
    if (stream < 0 || decoderType == nullptr) {
        return false;
    }
    AVStream* video = format->streams[stream];
    rate = av_guess_frame_rate(format.get(), video, nullptr);
    if (rate.num <= 0 || rate.den <= 0) {
        return false;
    }
    codec.reset(avcodec_alloc_context3(decoderType));
    if (!codec || avcodec_parameters_to_context(codec.get(), video->codecpar) < 0 ||
        avcodec_open2(codec.get(), decoderType, nullptr) < 0) {
        return false;
    }
    packet.reset(av_packet_alloc());
    shown.reset(av_frame_alloc());
    ahead.reset(av_frame_alloc());
    if (!packet || !shown || !ahead) {
        return false;
    }
    timing = {countFrames(), rate.num, rate.den};
    return decodeFirst();
}

int FfmpegMovie::countFrames() const
{
    const AVStream* video = format->streams[stream];
    const AVRational framePeriod = av_inv_q(rate);
    std::int64_t count = video->nb_frames;
    if (count <= 0 && video->duration != AV_NOPTS_VALUE) {
        count = av_rescale_q(video->duration, video->time_base, framePeriod);
    }
    if (count <= 0 && format->duration != AV_NOPTS_VALUE) {
        count = av_rescale_q(format->duration, AV_TIME_BASE_Q, framePeriod);
    }
    // A file that says nothing of its length is shown as a still.
    return int(std::clamp<std::int64_t>(count, 1, 1 << 30));
}

bool FfmpegMovie::seekToStart()
{
    const std::int64_t start = format->streams[stream]->start_time;
    allow(kStepBytes);
    if (av_seek_frame(format.get(), stream, start == AV_NOPTS_VALUE ? 0 : start,
                      AVSEEK_FLAG_BACKWARD) < 0) {
        return false;
    }
    avcodec_flush_buffers(codec.get());
    return decodeFirst();
}

bool FfmpegMovie::decodeFirst()
{
    fileEnded = false;
    packetsRead = 0;
    drained = false;
    aheadIndex = -1;
    scaledIndex = -1;
    if (!decodeNext(shown.get())) {
        return false;
    }
    firstTimestamp = shown->best_effort_timestamp;
    shownIndex = 0;
    return true;
}

bool FfmpegMovie::decodeNext(AVFrame* into)
{
    for (;;) {
        const int received = avcodec_receive_frame(codec.get(), into);
        if (received == 0) {
            return true;
        }
        if (received != AVERROR(EAGAIN) || fileEnded) {
            drained = true;
            return false;
        }
        int read = AVERROR_EOF;
        allow(kStepBytes);
        while (packetsRead < timing.frames &&
               (read = av_read_frame(format.get(), packet.get())) >= 0 &&
               packet->stream_index != stream) {
            av_packet_unref(packet.get());
        }
        if (read < 0) {
            fileEnded = true;
            avcodec_send_packet(codec.get(), nullptr);
        } else {
            // A damaged packet is passed over; the next one may decode.
            ++packetsRead;
            avcodec_send_packet(codec.get(), packet.get());
            av_packet_unref(packet.get());
        }
    }
}

int FfmpegMovie::indexOf(const AVFrame* frame) const
{
    const int next = shownIndex + 1;
    const std::int64_t stamp = frame->best_effort_timestamp;
    if (stamp == AV_NOPTS_VALUE || firstTimestamp == AV_NOPTS_VALUE) {
        return next;
    }
    // Time stamps place each frame, so a frame the file left out keeps the previous one on show.
    const std::int64_t index =
        av_rescale_q_rnd(stamp - firstTimestamp, format->streams[stream]->time_base, av_inv_q(rate),
                         AV_ROUND_NEAR_INF);
    return int(std::clamp<std::int64_t>(index, next, 1 << 30));
}

void FfmpegMovie::advanceTo(int k)
{
    for (;;) {
        if (aheadIndex < 0) {
            if (drained || !decodeNext(ahead.get())) {
                return;
            }
            aheadIndex = indexOf(ahead.get());
        }
        if (aheadIndex > k) {
            return;
        }
        std::swap(shown, ahead);
        shownIndex = std::exchange(aheadIndex, -1);
    }
}

namespace {

// The source columns (or rows) that reach [from, to) of `scaled`, and where they land when the
// whole of `source` is scaled to `scaled`: whole pixels either way, covering [from, to). Two
// source pixels more on either side give the scaler's filter what it would have had at the
// edges of the part, had the whole been scaled.
struct Span {
    int sourceFrom, sourceTo, from, to;
};
Span reach(int from, int to, int source, int scaled)
{
    constexpr int kMargin = 2;
    Span s;
    s.sourceFrom = std::max(0, int(std::int64_t(from) * source / scaled) - kMargin);
    s.sourceTo = int(std::min<std::int64_t>(
        source, (std::int64_t(to) * source + scaled - 1) / scaled + kMargin));
    s.from = int(std::int64_t(s.sourceFrom) * scaled / source);
    s.to = int(
        std::min<std::int64_t>(scaled, (std::int64_t(s.sourceTo) * scaled + source - 1) / source));
    return s;
}

FfmpegMovie& movieOf(MovieDecoder* decoder)
{
    return *static_cast<FfmpegMovie*>(decoder);
}
const FfmpegMovie& movieOf(const MovieDecoder* decoder)
{
    return *static_cast<const FfmpegMovie*>(decoder);
}

bool rewind(MovieDecoder* decoder)
{
    FfmpegMovie& d = movieOf(decoder);
    return d.seekToStart() || d.open();
}

const Bitmap* frame(MovieDecoder* decoder, int k, int width, int height, Rect seen, Point* at)
{
    static const Bitmap kNothing;
    Point& origin = *at;
    origin = {};
    const Rect part = seen.intersect({0, 0, width, height});
    if (part.empty()) {
        return &kNothing;
    }
    FfmpegMovie& d = movieOf(decoder);
    k = std::clamp(k, 0, d.timing.frames - 1);
    const bool whole = part == Rect{0, 0, width, height};
    if (k < d.shownIndex && !rewind(decoder)) {
        return nullptr;
    }
    d.advanceTo(k);
    const AVFrame* shown = d.shown.get();
    const Span across =
        whole ? Span{0, shown->width, 0, width} : reach(part.left, part.right, shown->width, width);
    const Span down = whole ? Span{0, shown->height, 0, height}
                            : reach(part.top, part.bottom, shown->height, height);
    const Rect covered{across.from, down.from, across.to, down.to};
    origin = {covered.left, covered.top};
    if (d.scaledIndex == d.shownIndex && d.scaledSize == Size{width, height} &&
        d.scaledPart == covered) {
        return &d.scaled;
    }
    if (d.scaled.width() != covered.width() || d.scaled.height() != covered.height()) {
        d.scaled = Bitmap(covered.width(), covered.height());
    }
    // Only the source pixels that reach the part are scaled: a window much larger than what
    // can be seen of it costs what is seen.
    ffmpeg::Frame source(av_frame_alloc());
    if (!source || av_frame_ref(source.get(), shown) < 0) {
        return &d.scaled;
    }
    if (!whole) {
        source->crop_left = std::size_t(across.sourceFrom);
        source->crop_right = std::size_t(shown->width - across.sourceTo);
        source->crop_top = std::size_t(down.sourceFrom);
        source->crop_bottom = std::size_t(shown->height - down.sourceTo);
        if (av_frame_apply_cropping(source.get(), AV_FRAME_CROP_UNALIGNED) < 0 ||
            source->width != across.sourceTo - across.sourceFrom ||
            source->height != down.sourceTo - down.sourceFrom) {
            return &d.scaled;
        }
    }
    const FfmpegMovie::ScalerKey key{source->width, source->height, source->format, covered.width(),
                                     covered.height()};
    if (!d.scaler || !(d.scalerKey == key)) {
        d.scaler.reset(sws_getContext(source->width, source->height, AVPixelFormat(source->format),
                                      covered.width(), covered.height(), AV_PIX_FMT_0RGB32,
                                      SWS_BILINEAR, nullptr, nullptr, nullptr));
        d.scalerKey = key;
    }
    if (!d.scaler) {
        return &d.scaled;
    }
    // 0RGB32 is the native-endian 0x00RRGGBB word, the bitmap's own pixel.
    std::uint8_t* target[4] = {reinterpret_cast<std::uint8_t*>(d.scaled.row(0)), nullptr, nullptr,
                               nullptr};
    const int targetStride[4] = {covered.width() * int(sizeof(Pixel)), 0, 0, 0};
    sws_scale(d.scaler.get(), source->data, source->linesize, 0, source->height, target,
              targetStride);
    // The scaler fills the unused byte; the desk's pixels keep it clear.
    for (int y = 0; y < covered.height(); ++y) {
        Pixel* row = d.scaled.row(y);
        std::transform(row, row + covered.width(), row, [](Pixel p) { return p & 0x00FFFFFF; });
    }
    d.scaledIndex = d.shownIndex;
    d.scaledSize = {width, height};
    d.scaledPart = covered;
    return &d.scaled;
}

MovieDecoder* open(const char* path)
{
    auto decoder = std::make_unique<FfmpegMovie>();
    decoder->path = path;
    return decoder->open() ? decoder.release() : nullptr;
}

void close(MovieDecoder* decoder)
{
    delete &movieOf(decoder);
}

Size sourceSize(const MovieDecoder* decoder)
{
    const FfmpegMovie* d = &movieOf(decoder);
    const AVCodecParameters* video = d->format->streams[d->stream]->codecpar;
    return {video->width, video->height};
}

FrameTiming timing(const MovieDecoder* decoder)
{
    return movieOf(decoder).timing;
}

} // namespace

const MovieModule& movieDecoderTable()
{
    static const MovieModule table{
        kMovieModuleVersion, open, close, sourceSize, timing, frame, rewind};
    return table;
}

} // namespace desk::media
