#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>

#include "platform/vision/plugin/opencv_vision.h"

namespace VRK {

namespace {

constexpr int LongestSide = 640;
constexpr int MostFeatures = 1000;
/// A match counts when it is this much nearer than the next best.
constexpr float Distinctness = 0.75f;
/// How many matches must agree on where the picture lies, and within how many pixels.
constexpr int FewestAgreeing = 15;
constexpr double Tolerance = 4;
/// In square pixels.
constexpr double SmallestArea = 48 * 48;

struct Features {
    explicit Features(const Picture& picture) {
        const cv::Mat grey = ShrunkTo(LongestSide, ToGrey(picture));
        size = grey.size();
        // Half the usual contrast threshold, since pictures of models are smooth.
        cv::SIFT::create(MostFeatures, 3, 0.02)->detectAndCompute(grey, cv::noArray(), points, descriptors);
    }

    cv::Size2f size;
    std::vector<cv::KeyPoint> points;
    cv::Mat descriptors;
};

/// Chance matches can agree on a picture that is twisted, mirrored or shrunk to a point, as no print is.
bool LiesFlat(cv::Size2f size, const cv::Mat& homography) {
    std::vector<cv::Point2f> outline{{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    cv::perspectiveTransform(outline, outline, homography);
    return cv::isContourConvex(outline) && cv::contourArea(outline, true) > SmallestArea;
}

int CountAgreeingMatches(const Features& target, const Features& photograph) {
    if (target.points.size() < FewestAgreeing || photograph.points.size() < FewestAgreeing) return 0;

    std::vector<std::vector<cv::DMatch>> nearest;
    cv::BFMatcher().knnMatch(photograph.descriptors, target.descriptors, nearest, 2);
    std::vector<cv::Point2f> inTarget;
    std::vector<cv::Point2f> inPhotograph;
    for (const std::vector<cv::DMatch>& pair : nearest) {
        if (pair[0].distance >= Distinctness * pair[1].distance) continue;
        inTarget.push_back(target.points[pair[0].trainIdx].pt);
        inPhotograph.push_back(photograph.points[pair[0].queryIdx].pt);
    }
    if (inTarget.size() < FewestAgreeing) return 0;

    cv::Mat agreeing;
    const cv::Mat homography = cv::findHomography(inTarget, inPhotograph, cv::RANSAC, Tolerance, agreeing);
    return !homography.empty() && LiesFlat(target.size, homography) ? cv::countNonZero(agreeing) : 0;
}

class PictureIndex final : public IPictureIndex {
public:
    void Add(const Picture& picture) override { _targets.emplace_back(picture); }

    std::optional<std::size_t> Find(const Picture& photograph) const override {
        const Features seen(photograph);
        std::optional<std::size_t> best;
        int most = FewestAgreeing - 1;
        for (std::size_t i = 0; i < _targets.size(); ++i) {
            const int agreeing = CountAgreeingMatches(_targets[i], seen);
            if (agreeing <= most) continue;
            most = agreeing;
            best = i;
        }
        return best;
    }

private:
    std::vector<Features> _targets;
};

} // namespace

std::unique_ptr<IPictureIndex> OpenCvVision::MakeIndex() const {
    return std::make_unique<PictureIndex>();
}

} // namespace VRK
