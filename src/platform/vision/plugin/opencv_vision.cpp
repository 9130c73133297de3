/*
 * Registers the OpenCV plug-in, sets OpenCV up for the whole process, and holds the picture
 * conversions that its other parts share.
 */
#include "platform/vision/plugin/opencv_vision.h"

#include <opencv2/core/utils/logger.hpp>
#include <opencv2/imgproc.hpp>

VRK_PLUGIN(VRK::IVision, VRK::OpenCvVision)

namespace VRK {

OpenCvVision::OpenCvVision() {
    // Without a GPU, drawing needs the other cores more.
    cv::setNumThreads(0);
    cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_SILENT);
}

cv::Mat ToGrey(const Picture& picture) {
    // The cast is needed only because a matrix takes a mutable pointer; the pixels are just read.
    const cv::Mat rgba(picture.Height(), picture.Width(), CV_8UC4, const_cast<std::uint8_t*>(picture.Pixels().data()));
    cv::Mat grey;
    cv::cvtColor(rgba, grey, cv::COLOR_RGBA2GRAY);
    cv::flip(grey, grey, 0);
    return grey;
}

cv::Mat ShrunkTo(int longestSide, const cv::Mat& picture) {
    const double scale = static_cast<double>(longestSide) / std::max(picture.cols, picture.rows);
    if (scale >= 1) return picture;
    // At a limit of 1280, 1920x1080 becomes 1280x720. A very thin picture keeps at least one
    // pixel.
    const auto scaled = [scale](int side) { return std::max(1, cvRound(side * scale)); };
    cv::Mat smaller;
    cv::resize(picture, smaller, {scaled(picture.cols), scaled(picture.rows)}, 0, 0, cv::INTER_AREA);
    return smaller;
}

} // namespace VRK
