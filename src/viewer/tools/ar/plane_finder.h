#pragma once

#include "platform/vision/board_tracker.h"
#include "viewer/tools/ar/anchor_behaviour.h"

namespace VRK {

/// Marks the point of the floor in the middle of the view, and places an anchor there. Until it has done so once, the
/// anchor follows the mark, so that the model is seen from the start.
class PlaneFinder final : public Component {
public:
    void Connect(Ref<BoardTracker> tracker, Ref<AnchorBehaviour> anchorStage);

    void SetIndicatorShown(bool isShown) { _isIndicatorShown = isShown; }
    /// While the floor is out of sight, the anchor stays where it is.
    void PerformHitTest();

private:
    void OnUpdate() override;

    std::optional<Vector3> Aim() const;

    Ref<SceneObject> _planeIndicator;

    Ref<BoardTracker> _tracker;
    Ref<AnchorBehaviour> _anchorStage;
    bool _isIndicatorShown = true;
    bool _hasPlaced = false;

    VRK_COMPONENT(PlaneFinder, Component, _planeIndicator)
};

} // namespace VRK
