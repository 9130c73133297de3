#pragma once

#include <opencv2/core.hpp>

#include "platform/vision/vision.h"

namespace VRK {

class OpenCvVision final : public IVision {
public:
    OpenCvVision();

    std::unique_ptr<ICapture> OpenCapture(const Path& source) const override;
    std::unique_ptr<IPictureIndex> MakeIndex() const override;
    std::optional<Viewpoint> Locate(const Picture& photograph, float focalLength) const override;
};

/// An RGBA picture in grey, with the top row first as OpenCV has it.
cv::Mat ToGrey(const Picture& picture);
/// The same matrix, unless it is larger.
cv::Mat ShrunkTo(int longestSide, const cv::Mat& picture);

} // namespace VRK
