#pragma once

#include <array>

#include "modules/framework/model/silhouette.h"
#include "platform/math/color.h"
#include "platform/math/units.h"
#include "platform/math/vector.h"

/// The fixed figures of the puzzle.
namespace VRK::Puzzle::Constants {

namespace Data {

/// The sides from which a part may be shown in its tile, in the order in which they are tried.
inline constexpr std::array<Vector3, 6> Compass90{
    Vector3{-1, 0, 0}, Vector3{1, 0, 0}, Vector3{0, -1, 0}, Vector3{0, 1, 0}, Vector3{0, 0, -1}, Vector3{0, 0, 1},
};
/// The share of a mesh's index list from which the triangles are sampled, and what the step divides it by.
inline constexpr float SampledShare = 0.8f;
inline constexpr int StepDivisor = 300;
/// Triangles weighed between two waits of the view-direction calculation; half of it on slow devices.
int CalculatePerFrame();

/// How near its place a dragged part must be let go to stay there, in world units.
inline constexpr float SnapDistance = 0.2f;
/// How long a hint takes to fly a part home.
inline constexpr Duration PlaceFlight = Duration::InSeconds(1.5f);
/// How long a first tap on a tile waits for the second, and how near it must be, in pixels.
inline constexpr Duration DoubleTapWindow = Duration::InSeconds(0.5f);
inline constexpr float DoubleTapReach = 50;
/// A drag in a tile is read as across or along the list once it has gone this far, in pixels.
inline constexpr float DragDecision = 20;
/// What a part takes of its tile's side.
inline constexpr float TileFill = 0.8f;
/// How far in front of its tile a part stands, beyond its own depth, as a share of its size across the tile.
inline constexpr float TileClearance = 0.02f;

inline constexpr float ZoomStep = 0.1f;

/// The layers of the models' camera and of the interface's camera.
inline constexpr int ModelLayer = 9;
inline constexpr int InterfaceLayer = 5;

} // namespace Data

namespace Templates {
inline constexpr char PATH_TEMPLATE_SCROLL_ITEM_VIEW[] = "puzzle/ScrollItemView";
} // namespace Templates

/// The looks of a ghost part.
namespace Silhouette {

using Params = Module::Core::Model::SilhouetteLook;

constexpr VRK::Color Bytes(int r, int g, int b) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1};
}

inline constexpr Params None{Bytes(255, 255, 255), Bytes(255, 255, 255), 0, 0, 4};
inline constexpr Params Normal{Bytes(0, 0, 0), Bytes(255, 255, 255), 0, 0.05f, 4};
inline constexpr Params Correct{Bytes(92, 255, 66), Bytes(163, 0, 189), 0.2f, 0.5f, 8};

/// Each look by the value of its type: none, normal, correct.
inline constexpr const Params* Looks[] = {&None, &Normal, &Correct};

} // namespace Silhouette

} // namespace VRK::Puzzle::Constants
