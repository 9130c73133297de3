/*
 * Takes single pictures out of a decoder: `NextPicture` moves it on, and `PictureOf` copies the
 * one it stands on.
 */
#include "platform/media/video_reader.h"

namespace VRK {

std::optional<VideoFrame> VideoReader::Next() {
    const auto time = _decoder->NextPicture();
    if (!time) return std::nullopt;
    return VideoFrame{PictureOf(*_decoder), *time};
}

Picture PictureOf(IDecoder& decoder) {
    Picture picture(decoder.Info().size);
    decoder.CopyPicture(picture.Pixels());
    return picture;
}

} // namespace VRK
