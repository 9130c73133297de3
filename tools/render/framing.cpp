/*
 * Puts a bundle's objects into the scene and places a camera so that the picture holds them whole.
 * The shown vertices are measured twice: first for the bounds, which set the viewing direction and
 * the depth range, then along that direction to find the nearest eye position from which
 * everything fits. A model whose own origin is marked as the viewpoint is looked at from within
 * instead. The pose must be settled before framing, as the vertices are taken where they stand.
 */
#include "framing.h"

#include <limits>

#include "platform/base/error.h"
#include "platform/render/animation.h"
#include "platform/render/renderer.h"
#include "platform/scene/instantiate.h"

namespace VRK {

Ref<SceneObject> PlaceModel(const Bundle& bundle, float time) {
    const auto model = SceneObject::Create("Model");
    for (const auto& root : bundle.Roots()) Instantiate(*root, model);
    // Comes after all roots are in place, since the search covers just what already hangs under
    // the model.
    for (const auto& animation : model->FindAllInChildren<Animation>()) animation->Seek(time);
    return model;
}

namespace {

/// A long lens, so that near parts do not bulge.
constexpr float FieldOfView = 28;
constexpr float SceneFieldOfView = 60;
/// The share of the picture's width or height that the model takes.
constexpr float Fill = 0.84f;

/// Calls `visit` with each shown vertex, in world space.
template <class Visit>
void ForEachVertex(const SceneObject& model, Visit visit) {
    for (const auto& renderer : model.FindAllInChildren<Renderer>()) {
        const auto mesh = renderer->ShownMesh();
        const Matrix4& toWorld = renderer->Object().LocalToWorld();
        // Follows the indices and not the positions, so vertices that no index names do not widen
        // the picture. Repeated visits do not change a minimum or maximum.
        for (const std::uint32_t index : mesh->Data().indices) {
            visit(TransformPoint(toWorld, mesh->Data().positions[index]));
        }
    }
}

Bounds BoundsOf(const SceneObject& model) {
    // Empty until the first vertex, so that the box starts on the model and does not take in the
    // world's origin.
    std::optional<Bounds> bounds;
    ForEachVertex(model,
                  [&](Vector3 vertex) { (bounds ? *bounds : bounds.emplace(vertex, vertex)).Encapsulate(vertex); });

    const float size = bounds ? glm::length(bounds->Size()) : 0;
    // One test covers a model without vertices, one shrunk to a point, and coordinates that are
    // infinite or not a number.
    if (!std::isnormal(size)) throw Error("The model has nothing to show");
    return *bounds;
}

/// From the model to its "CameraPosition", where it has one.
std::optional<Vector3> ViewpointOf(const SceneObject& model) {
    for (const auto& object : model.Subtree()) {
        if (object->Name() == "CameraPosition") return object->Position() - model.Position();
    }
    return std::nullopt;
}

Quaternion ViewOf(const SceneObject& model, const Bounds& bounds) {
    // The viewpoint is an offset from the model to the eye, so the view goes the opposite way.
    if (const auto viewpoint = ViewpointOf(model)) return LookRotation(-*viewpoint);
    const Vector3 size = bounds.Size();
    // A size of (1, 1, 2) is seen end on and turned by -60 degrees with a tilt of 10. A flat (4,
    // 1, 4) is tilted by 30. When both hold, the tilt is 30 and the turn stays.
    const bool isSeenEndOn = size.z > 1.5f * std::max(size.x, size.y);
    const bool isSeenEdgeOn = size.y < 0.4f * std::min(size.x, size.z);
    return FromEuler({isSeenEdgeOn ? 30 : isSeenEndOn ? 10 : 0, isSeenEndOn ? -60 : 0, 0});
}

void LookFromWithin(Camera& camera, const SceneObject& model, const Bounds& bounds) {
    const float size = glm::length(bounds.Size());
    camera.Object().SetPosition(model.Position());
    camera.Object().SetRotation({});
    camera.SetFieldOfView(SceneFieldOfView);
    // The far plane lies a full diagonal away, which reaches every part from an eye inside the
    // bounds.
    camera.SetClipPlanes(size / 1000, size);
}

} // namespace

void FrameModel(Camera& camera, SceneObject& model, float aspect) {
    const Bounds bounds = BoundsOf(model);
    // A model without the marker compares unequal and goes on. This has to precede ViewOf, since a
    // zero offset gives no direction to look in.
    if (ViewpointOf(model) == Vector3(0)) return LookFromWithin(camera, model, bounds);

    const Quaternion rotation = ViewOf(model, bounds);
    const Quaternion toView = glm::inverse(rotation);
    const Vector2 slope = Fill * std::tan(Radians(FieldOfView / 2)) * Vector2(aspect, 1);

    // Each side of the camera's pyramid is pushed out until it touches the model. The eye is where they meet.
    Vector2 low(std::numeric_limits<float>::max());
    // lowest() and not min(), which for a float is the smallest positive value and would win over
    // negative coordinates.
    Vector2 high(std::numeric_limits<float>::lowest());
    ForEachVertex(model, [&](Vector3 vertex) {
        const Vector3 seen = toView * (vertex - bounds.Center());
        // An eye at height c and distance d sees a vertex when it is at most slope * (z + d) away
        // from c. Solved for all vertices, c - slope * d is the least y + slope * z, and c + slope
        // * d the greatest y - slope * z; the same goes for x.
        low = glm::min(low, Vector2(seen) + slope * seen.z);
        high = glm::max(high, Vector2(seen) - slope * seen.z);
    });
    // With a slope of 0.2 and vertices at -1 and 1 in the plane z = 0, the distance is 2 / 0.4 =
    // 5.
    const Vector2 distances = (high - low) / (2.0f * slope);
    const float radius = glm::length(bounds.Extents());
    // The larger distance fits both axes. The floor of 1.1 radii keeps the near plane below at
    // least 0.05 radii in front of the eye.
    const float distance = std::max({distances.x, distances.y, 1.1f * radius});

    camera.Object().SetRotation(rotation);
    camera.Object().SetPosition(bounds.Center() + rotation * Vector3((low + high) / 2.0f, -distance));
    camera.SetFieldOfView(FieldOfView);
    camera.SetClipPlanes(distance - 1.05f * radius, distance + 1.05f * radius);
}

} // namespace VRK
