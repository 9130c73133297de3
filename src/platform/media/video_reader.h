#pragma once

#include "platform/media/codecs.h"
#include "platform/render/picture.h"

namespace VRK {

struct VideoFrame {
    Picture picture;
    /// In seconds from the video's start.
    double time = 0;
};

/// Gives the pictures of a video file one by one. Every call blocks, and throws for a file that is damaged.
class VideoReader {
public:
    explicit VideoReader(const Path& file) : _decoder(ICodecs::Load().Decode(VideoSource::File(file), {})) {}

    const VideoInfo& Info() const { return _decoder->Info(); }
    /// None at the end.
    std::optional<VideoFrame> Next();
    /// Makes the next frame the one that shows at that time.
    void Seek(double time) { _decoder->Seek(time); }

private:
    std::unique_ptr<IDecoder> _decoder;
};

/// The picture that a decoder stands on.
Picture PictureOf(IDecoder& decoder);

} // namespace VRK
