/*
 * Ties FFmpeg's C objects to unique_ptr through stateless deleters, so resetting, reassigning or
 * leaving a scope early releases whatever a handle held.
 */
#pragma once
// Owners for the decoding library's objects, each freed by the library's own function.

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace desk::media::ffmpeg {

struct FreeCodec {
    // The library nulls the pointer whose address it gets; here that is the parameter's own copy,
    // not the owner's.
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FreeFrame {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct FreePacket {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FreeScaler {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};

using Codec = std::unique_ptr<AVCodecContext, FreeCodec>;
using Frame = std::unique_ptr<AVFrame, FreeFrame>;
using Packet = std::unique_ptr<AVPacket, FreePacket>;
using Scaler = std::unique_ptr<SwsContext, FreeScaler>;

} // namespace desk::media::ffmpeg
