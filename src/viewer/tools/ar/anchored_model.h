#pragma once

#include "viewer/mediator/viewer_context.h"
#include "viewer/tools/ar/plane_finder.h"
#include "viewer/tools/ar/toggle_ar.h"

namespace VRK::Views {

/// One model container in augmented reality, with its anchor, gestures, plane finder and place toggle.
class AnchoredModel : public Owner {
public:
    /// The user begins by aiming.
    AnchoredModel(const ViewerContext& viewer, Ref<SceneObject> container, const Ref<BoardTracker>& tracker,
                  const std::string& planeFinderTemplate, Ref<ToggleAR> placeToggle);

    /// To be called before and after a model is built in the container.
    void Release() const { _anchor->Release(); }
    void Hold(int assetId) const;

    /// From now on, a touch moves only one of the two.
    void ShareGesturesWith(AnchoredModel& other);

private:
    void PlaceModel(bool isAiming) const;
    void UpdatePlaceModelLocalization() const;
    void YieldTo(const AnchoredModel& rival);

    const ViewerContext& _viewer;
    const Ref<SceneObject> _container;
    const Ref<AnchorBehaviour> _anchor;
    const Ref<PlaneFinder> _planeFinder;
    const Ref<ToggleAR> _placeToggle;
};

} // namespace VRK::Views
