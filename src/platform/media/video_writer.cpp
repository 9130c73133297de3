/*
 * Turns times into strictly rising frame numbers for the encoder, and drops pictures that repeat
 * one.
 */
#include "platform/media/video_writer.h"

namespace VRK {

void VideoWriter::Add(const Picture& picture, double time) {
    const std::int64_t frame = std::llround(time * _frameRate);
    if (frame <= _lastFrame) return;
    _encoder->AddPicture(picture.Pixels(), frame);
    _lastFrame = frame;
}

} // namespace VRK
