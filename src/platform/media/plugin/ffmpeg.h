/*
 * Wraps FFmpeg's C interface for the decoder and the encoder. Objects are held in `Owned` pointers
 * that release them through `Free`, and `Check` turns error codes and null pointers into
 * exceptions, so that calls can be chained. `TopDownRows` translates between our row order and
 * FFmpeg's.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/base/error.h"
#include "platform/media/codecs.h"

namespace VRK::Ffmpeg {

// A type held in `Owned` needs an overload here. Most of FFmpeg's functions take the pointer's
// address to clear it, which here clears only the parameter.
struct Free {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

/// Passes a result on, unless it is an error. `action` completes "Cannot ...".
inline int Check(int result, std::string_view action) {
    // FFmpeg's errors are negative; zero and above are results.
    if (result >= 0) return result;
    char reason[AV_ERROR_MAX_STRING_SIZE];
    throw Error("Cannot {}: {}", action, av_make_error_string(reason, sizeof reason, result));
}

template <class T>
T* Check(T* made, std::string_view action) {
    if (!made) throw Error("Cannot {}", action);
    return made;
}

inline Owned<AVFrame> NewFrame() {
    return Owned<AVFrame>(Check(av_frame_alloc(), "make a frame"));
}

inline Owned<AVFrame> NewPicture(AVPixelFormat format, Vector2Int size) {
    Owned<AVFrame> picture = NewFrame();
    picture->format = format;
    picture->width = size.x;
    picture->height = size.y;
    // Needs the format and size set before. Rows may be padded, so step through them by
    // `linesize`, not by width.
    Check(av_frame_get_buffer(picture.get(), 0), "make room for a picture");
    return picture;
}

inline Owned<AVPacket> NewPacket() {
    return Owned<AVPacket>(Check(av_packet_alloc(), "make a packet"));
}

/// Our pictures as FFmpeg sees them: it goes from the top, so it starts at the last row and steps backwards.
template <class Byte>
struct TopDownRows {
    // For 3x2 pixels, which are 24 bytes, the first row starts at byte 12 and the stride of -12
    // leads to byte 0. The size is checked first, as `last` must not ask for more than there is.
    TopDownRows(std::span<Byte> pixels, Vector2Int size) : strides{-4 * size.x} {
        if (std::ssize(pixels) != std::ptrdiff_t{4} * size.x * size.y) throw Error("The picture has the wrong size");
        planes[0] = pixels.last(4 * static_cast<std::size_t>(size.x)).data();
    }

    Byte* planes[4] = {};
    int strides[4];
};

std::unique_ptr<IDecoder> MakeDecoder(const VideoSource& source, DecoderOptions options);
std::unique_ptr<IEncoder> MakeEncoder(const Path& file, const VideoEncoding& encoding);

} // namespace VRK::Ffmpeg
