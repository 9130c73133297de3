/*
 * Answers ray queries by trying the colliders of the shared `ColliderList` in turn, skipping those
 * whose layer the mask leaves out. A line cast becomes a ray cast limited to the distance between
 * its two points.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/physics/collider_list.h"
#include "platform/scene/runtime.h"

namespace VRK::Physics {

namespace {

bool IsOn(LayerMask layers, const Collider& collider) {
    return (layers & Layers::MaskOf(collider.Object().Layer())) != 0;
}

} // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RaycastHit> nearest;
    for (const Ref<Collider>& collider : Service<ColliderList>().colliders) {
        if (!IsOn(layers, *collider)) continue;
        // Each hit shortens the reach for the colliders that follow: after one at distance 4, the
        // next is asked only as far as 4.
        if (auto hit = collider->Raycast(ray, nearest ? nearest->distance : maxDistance)) nearest = std::move(hit);
    }
    return nearest;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    std::vector<RaycastHit> hits;
    for (const Ref<Collider>& collider : Service<ColliderList>().colliders) {
        if (!IsOn(layers, *collider)) continue;
        if (auto hit = collider->Raycast(ray, maxDistance)) hits.push_back(std::move(*hit));
    }
    // Stable, so hits at equal distances stay in the list's order.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> Linecast(Vector3 from, Vector3 to, LayerMask layers) {
    return Raycast({from, Normalized(to - from)}, glm::distance(from, to), layers);
}

} // namespace VRK::Physics
