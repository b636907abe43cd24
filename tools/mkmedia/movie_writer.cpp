/*
 * Draws each frame in memory, converts it to the encoder's pixel format, compresses it and muxes
 * the packets into an AVI file. writeMovie builds the muxer, encoder, stream and scaler before the
 * first frame, then calls encode once a frame and a last time with no frame, to drain the encoder
 * before the trailer. A step that fails reports through failed, and the owning pointers release
 * whatever had been made by then.
 */
#include <cstdio>
#include <memory>

#include "desk/media/ffmpeg_owners.h"
#include "tools/mkmedia/sample_media.h"

namespace mkmedia {
namespace {

struct OutputCloser {
    void operator()(AVFormatContext* f) const
    {
        // The format context does not close its output when it is freed, so the file is closed
        // first, while the context still holds it. It is null when writeMovie gave up before the
        // file was open.
        if (f->pb != nullptr) {
            avio_closep(&f->pb);
        }
        avformat_free_context(f);
    }
};

// Microsoft Video 1, the codec of the classic desktop AVI: 4 x 4 blocks of two or eight
// colours, which keeps thin lines on black exact.
constexpr AVCodecID kCodec = AV_CODEC_ID_MSVIDEO1;
constexpr AVPixelFormat kCodecPixels = AV_PIX_FMT_RGB555;

// Sends `frame` (or, with none, the end) to the encoder and writes what comes out.
bool encode(AVFormatContext* file, AVCodecContext* codec, AVStream* stream, AVPacket* packet,
            const AVFrame* frame)
{
    if (avcodec_send_frame(codec, frame) < 0) {
        return false;
    }
    // One frame sent can yield no packet or several. EAGAIN means the encoder wants another frame,
    // and EOF that it is drained after the null frame; both end the loop as success.
    for (;;) {
        const int received = avcodec_receive_packet(codec, packet);
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) {
            return true;
        }
        if (received < 0) {
            return false;
        }
        // The encoder stamps packets in its own time base, but writing the header may have given
        // the stream another, so the stamps are converted before muxing.
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        if (av_interleaved_write_frame(file, packet) < 0) {
            return false;
        }
    }
}

bool failed(const std::string& path, const char* why)
{
    std::fprintf(stderr, "wavelore-mkmedia: %s: %s\n", path.c_str(), why);
    return false;
}

} // namespace

bool writeMovie(const std::string& path, const MovieShape& shape)
{
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext* allocated = nullptr;
    if (avformat_alloc_output_context2(&allocated, nullptr, "avi", path.c_str()) < 0) {
        return failed(path, "no AVI muxer");
    }
    std::unique_ptr<AVFormatContext, OutputCloser> file(allocated);

    const AVCodec* encoder = avcodec_find_encoder(kCodec);
    if (encoder == nullptr) {
        return failed(path, "no Video 1 encoder");
    }
    desk::media::ffmpeg::Codec codec(avcodec_alloc_context3(encoder));
    AVStream* stream = avformat_new_stream(file.get(), nullptr);
    if (!codec || stream == nullptr) {
        return failed(path, "out of memory");
    }
    codec->width = shape.width;
    codec->height = shape.height;
    codec->pix_fmt = kCodecPixels;
    // The time base is the frame rate upside down: 15 / 1 frames a second gives ticks of 1/15
    // second, so a frame's number serves as its timestamp.
    codec->time_base = AVRational{shape.rateDenominator, shape.rateNumerator};
    codec->framerate = AVRational{shape.rateNumerator, shape.rateDenominator};
    // Every frame a key frame: the encoder's skipped blocks would leave ghosts of the waves.
    codec->keyint_min = 0;
    stream->time_base = codec->time_base;
    if (avcodec_open2(codec.get(), encoder, nullptr) < 0 ||
        avcodec_parameters_from_context(stream->codecpar, codec.get()) < 0) {
        return failed(path, "the encoder will not start");
    }
    if (avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE) < 0 ||
        avformat_write_header(file.get(), nullptr) < 0) {
        return failed(path, "cannot write");
    }

    desk::media::ffmpeg::Frame frame(av_frame_alloc());
    desk::media::ffmpeg::Packet packet(av_packet_alloc());
    // Frames of another shape are the sample's frames stretched to it.
    desk::media::ffmpeg::Scaler converter(sws_getContext(kWidth, kHeight, AV_PIX_FMT_0RGB32,
                                                         shape.width, shape.height, kCodecPixels,
                                                         SWS_POINT, nullptr, nullptr, nullptr));
    if (!frame || !packet || !converter) {
        return failed(path, "out of memory");
    }
    frame->format = kCodecPixels;
    frame->width = shape.width;
    frame->height = shape.height;
    if (av_frame_get_buffer(frame.get(), 0) < 0) {
        return failed(path, "out of memory");
    }
    // A movie longer than the sample repeats it: with 45 pictures, frame 45 is picture 0 again and
    // frame 50 is picture 5.
    for (int k = 0; k < shape.frames; ++k) {
        const desk::Bitmap picture = drawFrame(k % kFrameCount);
        const auto* source = reinterpret_cast<const std::uint8_t*>(picture.row(0));
        const int sourceStride = kWidth * int(sizeof(desk::Pixel));
        // The encoder may still hold a reference to the buffer of the frame before; this gives the
        // frame a buffer of its own then, so scaling does not overwrite pixels still in use.
        if (av_frame_make_writable(frame.get()) < 0) {
            return failed(path, "out of memory");
        }
        sws_scale(converter.get(), &source, &sourceStride, 0, kHeight, frame->data,
                  frame->linesize);
        frame->pts = k;
        if (!encode(file.get(), codec.get(), stream, packet.get(), frame.get())) {
            return failed(path, "encoding failed");
        }
    }
    // The encoder may have kept packets back, and they must reach the file before the trailer
    // closes it.
    if (!encode(file.get(), codec.get(), stream, packet.get(), nullptr) ||
        av_write_trailer(file.get()) < 0) {
        return failed(path, "cannot finish the file");
    }
    return true;
}

} // namespace mkmedia
