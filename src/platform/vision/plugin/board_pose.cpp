#include <opencv2/aruco.hpp>
#include <opencv2/calib3d.hpp>

#include "platform/vision/marker_board.h"
#include "platform/vision/plugin/opencv_vision.h"

namespace VRK {

namespace {

/// One marker alone fits two poses about equally well.
constexpr std::size_t FewestCorners = 8;
/// The mean distance from where the corners are seen to where the pose puts them, as a share of the focal length.
/// It must allow for a lens that is much wider or narrower than the one assumed.
constexpr double WorstFit = 0.05;

/// The corners of the markers: on the sheet, with Y towards its top and Z out of it, and in the photograph.
struct Corners {
    std::vector<cv::Point3f> onBoard;
    std::vector<cv::Point2f> seen;
};

Corners FindCorners(const cv::Mat& grey) {
    using namespace MarkerBoard;
    const auto parameters = cv::aruco::DetectorParameters::create();
    parameters->cornerRefinementMethod = cv::aruco::CORNER_REFINE_SUBPIX;
    parameters->cornerRefinementWinSize = 3; // a wider window reaches into the pattern of a distant marker
    std::vector<std::vector<cv::Point2f>> markers;
    std::vector<int> ids;
    cv::aruco::detectMarkers(grey, getPredefinedDictionary(cv::aruco::DICT_4X4_50), markers, ids, parameters);

    Corners corners;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] >= Columns * Rows) continue;
        const Vector2 cell(ids[i] % Columns, Rows - 1 - ids[i] / Columns);
        const Vector2 middle = (cell - Vector2(Columns - 1, Rows - 1) / 2.0f) * Pitch;
        for (const Vector2& side : {Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1), Vector2(-1, -1)}) {
            const Vector2 corner = (middle + side * MarkerSide / 2.0f) / WorldUnit;
            corners.onBoard.emplace_back(corner.x, corner.y, 0);
        }
        corners.seen.insert(corners.seen.end(), markers[i].begin(), markers[i].end());
    }
    return corners;
}

Vector3 ToWorld(const cv::Vec3d& onBoard) {
    return {onBoard[0], onBoard[2], onBoard[1]};
}

} // namespace

std::optional<Viewpoint> OpenCvVision::Locate(const Picture& photograph, float focalLength) const {
    const Corners corners = FindCorners(ToGrey(photograph));
    if (corners.seen.size() < FewestCorners) return std::nullopt;

    const Vector2 middle = Vector2(photograph.Size() - 1) / 2.0f;
    const cv::Matx33d lens(focalLength, 0, middle.x, 0, focalLength, middle.y, 0, 0, 1);
    cv::Vec3d turn;
    cv::Vec3d shift;
    if (!cv::solvePnP(corners.onBoard, corners.seen, lens, cv::noArray(), turn, shift)) return std::nullopt;

    std::vector<cv::Point2f> expected;
    cv::projectPoints(corners.onBoard, turn, shift, lens, cv::noArray(), expected);
    const double misfit = cv::norm(expected, corners.seen) / std::sqrt(expected.size());

    cv::Matx33d toCamera;
    cv::Rodrigues(turn, toCamera);
    const cv::Matx33d toBoard = toCamera.t();
    const Viewpoint viewpoint{ToWorld(toBoard * -shift), ToWorld(toBoard * cv::Vec3d(0, 0, 1)),
                              ToWorld(toBoard * cv::Vec3d(0, -1, 0))};
    const bool isSound = misfit < WorstFit * focalLength && viewpoint.position.y > 0;
    return isSound ? std::optional(viewpoint) : std::nullopt;
}

} // namespace VRK
