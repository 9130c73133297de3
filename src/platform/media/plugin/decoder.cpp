/*
 * Turns a video into RGBA pictures and chunks of 16-bit sound, taking both from one `Demuxer`.
 * `NextPicture` decodes into a scratch frame and swaps it with the current picture, which
 * `CopyPicture` then scales, converts and flips into the caller's memory; it therefore needs a
 * `NextPicture` that gave a time before it. `NextSound` uses the same scratch frame and leaves the
 * current picture alone. `Seek` only moves the demuxer and notes the time, and the following
 * `NextPicture` decodes its way up to it.
 */
#include "platform/media/plugin/demuxer.h"

namespace VRK::Ffmpeg {

namespace {

constexpr double LongestSide = 1920;

// Stretches the width by the shape of the pixels, then shrinks the longer side to `LongestSide`,
// never enlarging. Pictures of 1440x1080 with pixels of 4:3 become 1920x1080, and 3840x2160 is
// halved to the same. The clamp keeps a damaged pixel shape from giving absurd sizes.
Vector2Int ShownSize(const AVCodecParameters& video) {
    if (video.width <= 0 || video.height <= 0) throw Error("The video's pictures have no size");
    const double pixelShape = video.sample_aspect_ratio.num > 0 ? av_q2d(video.sample_aspect_ratio) : 1;
    const double width = video.width * std::clamp(pixelShape, 0.25, 4.0);
    const double scale = std::min(1.0, LongestSide / std::max<double>(width, video.height));
    const auto side = [scale](double length) { return std::max(2, static_cast<int>(std::lround(length * scale))); };
    return {side(width), side(video.height)};
}

class Decoder final : public IDecoder {
public:
    Decoder(const VideoSource& source, DecoderOptions options)
        : _demuxer(source, std::move(options)),
          _info{.size = ShownSize(*_demuxer.pictures.stream->codecpar),
                .duration = _demuxer.Duration(),
                .frameRate = _demuxer.FrameRate(),
                .hasSound = static_cast<bool>(_demuxer.sound)} {}

    const VideoInfo& Info() const override { return _info; }

    std::optional<double> NextPicture() override {
        // Taken out at once, so that only the first picture after a seek skips ahead.
        const auto sought = std::exchange(_soughtTime, std::nullopt);
        const double frameTime = 1 / _info.frameRate;
        std::optional<double> time;
        while (_demuxer.Decode(_demuxer.pictures, *_scratch)) {
            // A failed decode touches only the scratch frame, so the last picture remains for
            // `CopyPicture` at the end.
            std::swap(_picture, _scratch);
            // A picture without a stamp follows the previous one by one frame.
            time = _demuxer.TimeOf(_demuxer.pictures, _picture->best_effort_timestamp).value_or(_nextPictureTime);
            _nextPictureTime = *time + frameTime;
            // Skips pictures that are over before the sought time. At 25 frames a second and a
            // seek to 1.0, the picture at 0.96 reaches 0.9996 and is passed over, and the one at
            // 1.0 is taken; the factor 0.99 absorbs rounding. If the track ends first, the last
            // picture decoded is kept.
            if (!sought || *time + frameTime * 0.99 > *sought) break;
        }
        return time;
    }

    void CopyPicture(std::span<std::uint8_t> pixels) override {
        const AVFrame& from = *_picture;
        const Vector2Int size = _info.size;
        // The call reuses the old scaler or frees it and makes another when the frame's size or
        // format has changed, so ownership is released to it.
        _scaler.reset(sws_getCachedContext(_scaler.release(), from.width, from.height,
                                           static_cast<AVPixelFormat>(from.format), size.x, size.y, AV_PIX_FMT_RGBA,
                                           SWS_BILINEAR, nullptr, nullptr, nullptr));
        Check(_scaler.get(), "convert the video's pictures");
        // The matrix and range come from the frame; the output has full range. Contrast and
        // saturation are in 16.16 fixed point, where 1 << 16 is a factor of 1.
        const int* colours = sws_getCoefficients(from.colorspace);
        constexpr int Unchanged = 1 << 16;
        sws_setColorspaceDetails(_scaler.get(), colours, from.color_range == AVCOL_RANGE_JPEG, colours, true, 0,
                                 Unchanged, Unchanged);

        // The scaler writes a little beyond the end of each row, so it gets a frame of its own, which has room for
        // that.
        if (!_converted) _converted = NewPicture(AV_PIX_FMT_RGBA, size);
        Check(
            sws_scale(_scaler.get(), from.data, from.linesize, 0, from.height, _converted->data, _converted->linesize),
            "convert a picture");
        const TopDownRows rows(pixels, size);
        av_image_copy_plane(rows.planes[0], rows.strides[0], _converted->data[0], _converted->linesize[0], 4 * size.x,
                            size.y);
    }

    std::optional<SoundChunk> NextSound() override {
        if (!_demuxer.sound || !_demuxer.Decode(_demuxer.sound, *_scratch)) return std::nullopt;

        // `StartOf` compares with the end of the previous chunk, so `_soundEnd` may change only
        // afterwards.
        SoundChunk chunk{.start = StartOf(*_scratch), .samples = Resample(*_scratch)};
        _soundEnd = chunk.End();
        return chunk;
    }

    void Seek(double time) override {
        _demuxer.Seek(time);
        _soughtTime = _nextPictureTime = time;
        // The resampler may still hold sound from before the jump.
        _resampler.reset();
    }

private:
    static constexpr AudioFormat Sound = SoundChunk::Format;

    /// Stamps are rounded, and taking them at their word would leave clicks between the chunks.
    std::int64_t StartOf(const AVFrame& frame) const {
        const auto time = _demuxer.TimeOf(_demuxer.sound, frame.best_effort_timestamp);
        // Counts the values of both channels: 0.5 seconds is 24000 * 2 = 48000. A frame without a
        // stamp goes right after the previous chunk.
        const std::int64_t start = time ? std::llround(*time * Sound.sampleRate) * Sound.channels : _soundEnd;
        return std::cmp_less(std::abs(start - _soundEnd), Sound.SamplesIn(0.03)) ? _soundEnd : start;
    }

    /// Gives silence for a frame that cannot be converted.
    Samples Resample(const AVFrame& from) {
        const Owned<AVFrame> to = NewFrame();
        to->format = AV_SAMPLE_FMT_S16;
        to->sample_rate = Sound.sampleRate;
        av_channel_layout_default(&to->ch_layout, Sound.channels);
        if (!_resampler) _resampler.reset(Check(swr_alloc(), "make a resampler"));
        // The first call sets the resampler up from the two frames and later ones expect the same
        // input format. After a failure it is dropped, so the next frame sets up a new one.
        if (swr_convert_frame(_resampler.get(), to.get(), &from) < 0) {
            _resampler.reset();
            return {};
        }
        const auto* samples = reinterpret_cast<const std::int16_t*>(to->data[0]);
        return {samples, samples + std::ptrdiff_t{to->nb_samples} * Sound.channels};
    }

    // Declared before `_info`, which is filled from it.
    Demuxer _demuxer;
    VideoInfo _info;
    Owned<AVFrame> _picture = NewFrame();
    Owned<AVFrame> _scratch = NewFrame();
    Owned<AVFrame> _converted;
    Owned<SwsContext> _scaler;
    Owned<SwrContext> _resampler;
    std::optional<double> _soughtTime;
    double _nextPictureTime = 0;
    std::int64_t _soundEnd = 0;
};

} // namespace

std::unique_ptr<IDecoder> MakeDecoder(const VideoSource& source, DecoderOptions options) {
    return std::make_unique<Decoder>(source, std::move(options));
}

} // namespace VRK::Ffmpeg
