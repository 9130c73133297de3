extern "C" {
#include <libavutil/opt.h>
}

#include "platform/media/plugin/ffmpeg.h"

namespace VRK::Ffmpeg {

namespace {

constexpr int SoundBitRate = 128'000;

Owned<AVCodecContext> NewEncoder(AVCodecID id) {
    const AVCodec* encoder = Check(avcodec_find_encoder(id), "find an encoder");
    Owned<AVCodecContext> codec(Check(avcodec_alloc_context3(encoder), "make an encoder"));
    // Puts the codec's parameters into the file's header, where mp4 expects them, instead of into
    // the stream.
    codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    return codec;
}

// The codec is returned unopened; `AddTrack` opens it.
Owned<AVCodecContext> PictureEncoder(const VideoEncoding& encoding) {
    Owned<AVCodecContext> codec = NewEncoder(AV_CODEC_ID_H264);
    codec->width = encoding.size.x;
    codec->height = encoding.size.y;
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    codec->colorspace = AVCOL_SPC_SMPTE170M; // What the scaler converts to.
    // With this unit a frame's number is its stamp: at 30 frames a second, frame 45 shows at 1.5
    // seconds.
    codec->time_base = {1, encoding.frameRate};
    codec->framerate = {encoding.frameRate, 1};
    codec->bit_rate = encoding.bitRate;
    codec->gop_size = encoding.frameRate * encoding.secondsBetweenKeyFrames;
    codec->thread_count = 2;
    // The result is ignored, so an encoder without this option keeps its defaults.
    av_opt_set(codec->priv_data, "preset", "ultrafast", 0); // The same processor may be drawing the frames.
    return codec;
}

Owned<AVCodecContext> SoundEncoder(AudioFormat format) {
    Owned<AVCodecContext> codec = NewEncoder(AV_CODEC_ID_AAC);
    // Floats with a plane for each channel, which is what `EncodeSound` fills.
    codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
    codec->sample_rate = format.sampleRate;
    av_channel_layout_default(&codec->ch_layout, format.channels);
    codec->time_base = {1, format.sampleRate};
    codec->bit_rate = SoundBitRate;
    return codec;
}

// Writes an mp4 file with H.264 pictures and, if asked for, AAC sound. Both kinds of input are
// converted to frames and pass through `Encode`, which moves finished packets into the file.
// Encoders hold frames back, so `Finish` must come last to drain them and complete the file;
// nothing may be added after it.
class Encoder final : public IEncoder {
public:
    Encoder(const Path& file, const VideoEncoding& encoding) : _size(encoding.size) {
        AVFormatContext* output = nullptr;
        Check(avformat_alloc_output_context2(&output, nullptr, "mp4", nullptr), "make a video");
        // Owned from here on, so that a later failure in the constructor frees it.
        _output.reset(output);

        _pictures = AddTrack(PictureEncoder(encoding));
        if (encoding.sound) _sound = AddTrack(SoundEncoder(*encoding.sound));
        _scaler.reset(Check(sws_getContext(_size.x, _size.y, AV_PIX_FMT_RGBA, _size.x, _size.y, AV_PIX_FMT_YUV420P,
                                           SWS_BILINEAR, nullptr, nullptr, nullptr),
                            "convert pictures of that size"));

        Check(avio_open(&output->pb, ("file:" + file.string()).c_str(), AVIO_FLAG_WRITE), "create the video's file");
        // Comes after the tracks, which the header describes, and after the file is open.
        Check(avformat_write_header(output, nullptr), "write the video");
    }

    void AddPicture(std::span<const std::uint8_t> pixels, std::int64_t frame) override {
        // The scaler reads a little beyond the end of each row, so it gets a frame of its own, which has room for that.
        const TopDownRows rows(pixels, _size);
        av_image_copy_plane(_rgba->data[0], _rgba->linesize[0], rows.planes[0], rows.strides[0], 4 * _size.x, _size.y);

        // A new frame each time, because the encoder may keep a reference to earlier ones.
        const Owned<AVFrame> picture = NewPicture(AV_PIX_FMT_YUV420P, _size);
        Check(sws_scale(_scaler.get(), _rgba->data, _rgba->linesize, 0, _size.y, picture->data, picture->linesize),
              "convert a picture");
        picture->pts = frame;
        Encode(_pictures, picture.get());
    }

    void AddSound(std::span<const std::int16_t> samples) override {
        if (!_sound.codec) return;

        _unsent.insert(_unsent.end(), samples.begin(), samples.end());
        // The encoder takes blocks of a fixed size, counted per channel. With a `frame_size` of
        // 1024 and stereo a block is 2048 values, so of 5000 waiting values two blocks are sent
        // and 904 stay.
        const std::size_t block = static_cast<std::size_t>(_sound.codec->frame_size) * Channels();
        std::span<const std::int16_t> rest = _unsent;
        for (; rest.size() >= block; rest = rest.subspan(block)) EncodeSound(rest.first(block));
        // `rest` points into `_unsent`, so the sent part is erased only after the loop.
        _unsent.erase(_unsent.begin(), _unsent.end() - std::ssize(rest));
    }

    void Finish() override {
        Encode(_pictures, nullptr);
        // A block shorter than `frame_size` is accepted only as the last one, so it goes right
        // before the end of the sound.
        if (!_unsent.empty()) EncodeSound(_unsent);
        if (_sound.codec) Encode(_sound, nullptr);
        Check(av_write_trailer(_output.get()), "write the video");
        // Closing writes out what is still buffered and can fail, hence the check. It also clears
        // `pb`, so that `Close` doesn't close it twice.
        Check(avio_closep(&_output->pb), "write the video");
    }

private:
    struct Close {
        void operator()(AVFormatContext* output) const {
            // Does nothing if the file was never opened or is already closed.
            avio_closep(&output->pb);
            avformat_free_context(output);
        }
    };

    struct Track {
        Owned<AVCodecContext> codec;
        AVStream* stream = nullptr;
    };

    int Channels() const { return _sound.codec->ch_layout.nb_channels; }

    Track AddTrack(Owned<AVCodecContext> codec) {
        // Opening fills in the global header and `frame_size`, so it has to precede the copy of
        // the parameters.
        Check(avcodec_open2(codec.get(), codec->codec, nullptr), "start an encoder");
        AVStream* stream = Check(avformat_new_stream(_output.get(), nullptr), "add a track");
        Check(avcodec_parameters_from_context(stream->codecpar, codec.get()), "add a track");
        stream->time_base = codec->time_base;
        return {std::move(codec), stream};
    }

    void EncodeSound(std::span<const std::int16_t> samples) {
        const int channels = Channels();
        const Owned<AVFrame> frame = NewFrame();
        frame->format = AV_SAMPLE_FMT_FLTP;
        frame->nb_samples = static_cast<int>(samples.size()) / channels;
        av_channel_layout_default(&frame->ch_layout, channels);
        Check(av_frame_get_buffer(frame.get(), 0), "make room for sound");

        for (int index = 0; index < frame->nb_samples * channels; ++index) {
            // Splits the mixed channels: in stereo, value 5 goes to channel 1 at position 2.
            // Dividing by 32768 maps the 16-bit range to -1 up to just under 1.
            auto* channel = reinterpret_cast<float*>(frame->extended_data[index % channels]);
            channel[index / channels] = static_cast<float>(samples[index]) / 32768;
        }
        // The stamp is the number of samples per channel sent before this block, in the codec's
        // unit of one sample.
        frame->pts = std::exchange(_soundLength, _soundLength + frame->nb_samples);
        Encode(_sound, frame.get());
    }

    /// No frame means the end of the track.
    void Encode(const Track& track, const AVFrame* frame) {
        Check(avcodec_send_frame(track.codec.get(), frame), "encode the video");
        // One frame may yield no packet, one or several, so all are fetched before the next is
        // sent. EAGAIN means that more input is needed, and EOF that the track is drained.
        for (const Owned<AVPacket> packet = NewPacket();;) {
            const int result = avcodec_receive_packet(track.codec.get(), packet.get());
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
            Check(result, "encode the video");

            packet->stream_index = track.stream->index;
            // Done before the rescaling, so that a packet without a duration lasts one unit of the
            // codec, which for pictures is one frame.
            packet->duration = std::max<std::int64_t>(packet->duration, 1);
            // The muxer may have replaced the track's unit when it wrote the header.
            av_packet_rescale_ts(packet.get(), track.codec->time_base, track.stream->time_base);
            // Takes over the packet's data and leaves it blank for the next round. The muxer holds
            // packets back as needed to order both tracks by time.
            Check(av_interleaved_write_frame(_output.get(), packet.get()), "write the video");
        }
    }

    // Declared before `_rgba`, whose initializer uses it.
    Vector2Int _size;
    Owned<AVFrame> _rgba = NewPicture(AV_PIX_FMT_RGBA, _size);
    Owned<SwsContext> _scaler;
    std::unique_ptr<AVFormatContext, Close> _output;
    Track _pictures;
    Track _sound;
    Samples _unsent; ///< Less than the block that the encoder takes.
    std::int64_t _soundLength = 0;
};

} // namespace

std::unique_ptr<IEncoder> MakeEncoder(const Path& file, const VideoEncoding& encoding) {
    return std::make_unique<Encoder>(file, encoding);
}

} // namespace VRK::Ffmpeg
