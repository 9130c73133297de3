/*
 * Reads pictures from a video device or a file through OpenCV. Grab reads one, shrinks it and
 * keeps it, and CopyTo then converts the kept one, so a Grab must have succeeded before.
 */
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include "platform/vision/plugin/opencv_vision.h"

namespace VRK {

namespace {

/// What a camera is asked for, and more than enough for a background.
constexpr int FrameWidth = 1280;
constexpr int FrameHeight = 720;

class Capture final : public ICapture {
public:
    explicit Capture(const Path& source)
        : _source(std::filesystem::absolute(source)), _isFile(is_regular_file(source)) {}

    bool Open() {
        if (_isFile) return _capture.open(_source, cv::CAP_FFMPEG);
        if (!_capture.open(_source, cv::CAP_V4L2)) return false;

        // A camera takes the nearest that it has. Uncompressed, most manage only a few pictures a second.
        _capture.set(cv::CAP_PROP_FOURCC, cv::VideoWriter::fourcc('M', 'J', 'P', 'G'));
        _capture.set(cv::CAP_PROP_FRAME_WIDTH, FrameWidth);
        _capture.set(cv::CAP_PROP_FRAME_HEIGHT, FrameHeight);
        _capture.set(cv::CAP_PROP_BUFFERSIZE, 2);
        return true;
    }

    std::optional<Vector2Int> Grab() override {
        cv::Mat frame;
        // At a file's end the first read fails, and the file is opened again and read from its
        // start. A camera gets no second try.
        const bool hasFrame = _capture.read(frame) || (_isFile && Open() && _capture.read(frame));
        if (!hasFrame) return std::nullopt;
        _frame = ShrunkTo(FrameWidth, frame);
        return Vector2Int(_frame.cols, _frame.rows);
    }

    void CopyTo(Picture& picture) const override {
        // This matrix borrows the picture's memory. The picture must have the size that Grab told,
        // or the conversion would allocate a buffer of its own and leave the picture untouched.
        cv::Mat rgba(picture.Height(), picture.Width(), CV_8UC4, picture.Pixels().data());
        cv::cvtColor(_frame, rgba, cv::COLOR_BGR2RGBA);
        cv::flip(rgba, rgba, 0);
    }

    // A file at 25 pictures a second gives 0.04; one that reports a rate of 0 gives a whole second
    // instead of a division by zero.
    double Interval() const override { return _isFile ? 1 / std::max(1.0, _capture.get(cv::CAP_PROP_FPS)) : 0; }

private:
    const Path _source;
    const bool _isFile;
    cv::VideoCapture _capture;
    cv::Mat _frame;
};

} // namespace

std::unique_ptr<ICapture> OpenCvVision::OpenCapture(const Path& source) const {
    auto capture = std::make_unique<Capture>(source);
    return capture->Open() ? std::move(capture) : nullptr;
}

} // namespace VRK
