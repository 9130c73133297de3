/*
 * Reads a video's packets and decodes its two tracks, each at its own pace. `Decode` asks the
 * codec for a frame and feeds it from the track's queue, reading on in the file when that queue is
 * empty. Packets of both tracks are mixed in the file, so reading for one also fills the queue of
 * the other. The position and the end flag are shared by both tracks, and `Seek` resets them along
 * with the queues and codecs.
 */
#include "platform/media/plugin/demuxer.h"

namespace VRK::Ffmpeg {

namespace {

/// These hold all their own data. Playlists and the like name further files and addresses, and are refused.
constexpr auto Containers = "mov,matroska,avi,ogg";
constexpr auto NetworkPatienceInMicroseconds = "20000000";
constexpr std::int64_t MaxPixels = 4096 * 4096;
constexpr std::size_t MaxWaitingPictures = 120;

bool IsWebAddress(const std::string& address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

} // namespace

// `_stop` is set before `Open`, which gives FFmpeg its address. For the same reason the object
// must stay where it was made while the input is open.
Demuxer::Demuxer(const VideoSource& source, DecoderOptions options) : _stop(std::move(options.stop)) {
    Open(source);
    pictures = OpenTrack(AVMEDIA_TYPE_VIDEO);
    if (!pictures) throw Error("The video has no pictures that can be decoded");
    if (options.wantsSound) sound = OpenTrack(AVMEDIA_TYPE_AUDIO);
}

void Demuxer::Open(const VideoSource& source) {
    if (source.isOnWeb && !IsWebAddress(source.location)) throw Error("The video's address is not http or https");
    // With the prefix, a colon in a file's name is not taken for the end of a protocol's name.
    const std::string address = source.isOnWeb ? source.location : "file:" + source.location;

    AVFormatContext* input = Check(avformat_alloc_context(), "open the video");
    input->interrupt_callback = {
        [](void* stop) -> int { return static_cast<std::stop_token*>(stop)->stop_requested(); }, &_stop};
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", source.isOnWeb ? "http,https,httpproxy,tcp,tls" : "file", 0);
    av_dict_set(&options, "format_whitelist", Containers, 0);
    av_dict_set(&options, "tls_verify", "1", 0);
    av_dict_set(&options, "rw_timeout", NetworkPatienceInMicroseconds, 0);
    av_dict_set(&options, "reconnect", "1", 0); // A server hangs up on a video that is paused for long.
    av_dict_set(&options, "reconnect_delay_max", "2", 0);
    // On failure this frees the context itself, so `_input` takes it over only after the check.
    // The options are freed first because the check may throw.
    const int result = avformat_open_input(&input, address.c_str(), nullptr, &options);
    av_dict_free(&options);
    Check(result, "open the video");

    _input.reset(input);
    Check(avformat_find_stream_info(input, nullptr), "read the video");
    // Packets of discarded streams are not read out; `OpenTrack` turns the chosen ones on again.
    for (AVStream* stream : std::span(input->streams, input->nb_streams)) stream->discard = AVDISCARD_ALL;
}

Track Demuxer::OpenTrack(AVMediaType type) {
    const AVCodec* decoder = nullptr;
    const int index = av_find_best_stream(_input.get(), type, -1, -1, &decoder, 0);
    if (index < 0) return {};

    Track track{_input->streams[index], Owned<AVCodecContext>(Check(avcodec_alloc_context3(decoder), "make a codec"))};
    Check(avcodec_parameters_to_context(track.codec.get(), track.stream->codecpar), "set up a codec");
    track.codec->pkt_timebase = track.stream->time_base;
    track.codec->max_pixels = MaxPixels;
    track.codec->thread_count = 2;
    // A track whose codec won't open counts as absent: the constructor throws for pictures but
    // goes on without sound.
    if (avcodec_open2(track.codec.get(), decoder, nullptr) < 0) return {};

    track.stream->discard = AVDISCARD_DEFAULT;
    return track;
}

// A codec may need several packets before it gives a frame, so each round tries to receive one and
// otherwise sends one packet. A requested stop ends it like the end of the track.
bool Demuxer::Decode(Track& track, AVFrame& frame) {
    while (!_stop.stop_requested()) {
        const int result = avcodec_receive_frame(track.codec.get(), &frame);
        if (result >= 0) return true;
        if (result == AVERROR_EOF) return false;

        while (track.waiting.empty() && !_isAllRead) {
            // Can only hold for sound, since the queue is empty when pictures are wanted. The
            // sound is not over: a later call reads on once enough pictures have been taken.
            if (pictures.waiting.size() > MaxWaitingPictures) return false;
            ReadPacket();
        }
        if (track.waiting.empty()) {
            // A null packet makes the codec hand out the frames it has kept back, until it reports
            // the end.
            if (avcodec_send_packet(track.codec.get(), nullptr) == AVERROR_EOF) return false;
        } else {
            avcodec_send_packet(track.codec.get(), track.waiting.front().get()); // One bad packet is only a glitch.
            track.waiting.pop_front();
        }
    }
    return false;
}

void Demuxer::ReadPacket() {
    Owned<AVPacket> packet = NewPacket();
    const int result = av_read_frame(_input.get(), packet.get());
    if (result == AVERROR_EOF) {
        // A video of 60 seconds must have been read to at least 29. With an unknown duration,
        // which counts as 0, the limit is negative and never reached.
        if (_readUntil < Duration() / 2 - 1) throw Error("The video is cut short");
        _isAllRead = true;
        return;
    }
    Check(result, "read the video");

    for (Track* track : {&pictures, &sound}) {
        if (!*track || track->stream->index != packet->stream_index) continue;
        const double length = static_cast<double>(packet->duration) * av_q2d(track->stream->time_base);
        // A packet without a stamp counts as lying at the end, so that missing stamps don't make a
        // video look cut short.
        _readUntil = std::max(_readUntil, TimeOf(*track, packet->pts).value_or(Duration()) + length);
        return track->waiting.push_back(std::move(packet));
    }
}

void Demuxer::Seek(double time) {
    // Stamps include the container's start time: with a start of 1.4 seconds and a unit of
    // 1/90000, second 10 is stamp 1026000.
    const auto stamp = std::llround((StartTime() + time) / av_q2d(pictures.stream->time_base));
    Check(av_seek_frame(_input.get(), pictures.stream->index, stamp, AVSEEK_FLAG_BACKWARD), "seek in the video");
    for (Track* track : {&pictures, &sound}) {
        // Drops frames from before the jump, and lets a codec that had reached its end decode
        // again.
        if (*track) avcodec_flush_buffers(track->codec.get());
        track->waiting.clear();
    }
    _readUntil = time;
    _isAllRead = false;
}

std::optional<double> Demuxer::TimeOf(const Track& track, std::int64_t stamp) const {
    if (stamp == AV_NOPTS_VALUE) return std::nullopt;
    constexpr double Week = 7 * 24 * 3600; // Keeps what is computed from a damaged stamp within range.
    return std::clamp(static_cast<double>(stamp) * av_q2d(track.stream->time_base) - StartTime(), -Week, Week);
}

double Demuxer::Duration() const {
    // An unknown duration is a negative number in FFmpeg and becomes 0.
    return static_cast<double>(std::max<std::int64_t>(_input->duration, 0)) / AV_TIME_BASE;
}

double Demuxer::FrameRate() const {
    const double rate = av_q2d(av_guess_frame_rate(_input.get(), pictures.stream, nullptr));
    // The decoder divides by the rate, so zero and implausible guesses give way to the default.
    return rate > 0 && rate <= 240 ? rate : VideoInfo().frameRate;
}

double Demuxer::StartTime() const {
    return _input->start_time == AV_NOPTS_VALUE ? 0 : static_cast<double>(_input->start_time) / AV_TIME_BASE;
}

} // namespace VRK::Ffmpeg
