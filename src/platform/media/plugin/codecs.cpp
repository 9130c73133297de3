#include "platform/media/plugin/ffmpeg.h"

namespace VRK::Ffmpeg {

class Codecs final : public ICodecs {
public:
    // Failures are thrown, and the library's own log would quote addresses, which may hold a token.
    Codecs() { av_log_set_level(AV_LOG_QUIET); }

    std::unique_ptr<IDecoder> Decode(const VideoSource& source, DecoderOptions options) const override {
        return MakeDecoder(source, std::move(options));
    }

    std::unique_ptr<IEncoder> Encode(const Path& file, const VideoEncoding& encoding) const override {
        return MakeEncoder(file, encoding);
    }
};

} // namespace VRK::Ffmpeg

VRK_PLUGIN(VRK::ICodecs, VRK::Ffmpeg::Codecs)
