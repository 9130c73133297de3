/*
 * Tests in each update where the middle of the camera's picture meets the floor, moves its own
 * object there, and lets the anchor follow until PerformHitTest is first called.
 */
#include "viewer/tools/ar/plane_finder.h"

#include "platform/scene/component_type.h"

namespace VRK {

VRK_REGISTER_COMPONENT(PlaneFinder);

void PlaneFinder::Connect(Ref<BoardTracker> tracker, Ref<AnchorBehaviour> anchorStage) {
    _tracker = std::move(tracker);
    _anchorStage = std::move(anchorStage);
}

void PlaneFinder::PerformHitTest() {
    _hasPlaced = true;
    if (const auto point = Aim()) _anchorStage->SetPoint(*point);
}

void PlaneFinder::OnUpdate() {
    const std::optional<Vector3> point = Aim();
    _planeIndicator->SetActive(_isIndicatorShown && point);
    if (!point) return;
    Object().SetPosition(*point);
    if (!_hasPlaced) _anchorStage->SetPoint(*point);
}

std::optional<Vector3> PlaneFinder::Aim() const {
    // Before Connect there is no point either, which keeps the callers from using an anchor that
    // is not set.
    return _tracker ? _tracker->HitTest(_tracker->GetCamera()->PixelArea().Center()) : std::nullopt;
}

} // namespace VRK
