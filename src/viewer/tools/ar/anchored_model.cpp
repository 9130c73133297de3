/*
 * Equips a model container for augmented reality and links the user's input to its anchor. The
 * place toggle switches between aiming and placing, and the plane finder, connected to the tracker
 * and the anchor, does the hit test. Release and Hold have to enclose the building of each model,
 * because Hold measures it unscaled.
 */
#include "viewer/tools/ar/anchored_model.h"

#include "core/services/device_info.h"
#include "platform/scene/instantiate.h"
#include "platform/templates/templates.h"
#include "viewer/stage/model_placement.h"
#include "viewer/tools/ar/gestures.h"

namespace VRK::Views {

namespace {

// A model 6 units long becomes 1 unit long on a mobile and about 0.67 on other devices.
float GetScaleAR() {
    return DeviceInfo::IsMobile() ? 1.0f / 6 : 1.0f / 9;
}

} // namespace

AnchoredModel::AnchoredModel(const ViewerContext& viewer, Ref<SceneObject> container, const Ref<BoardTracker>& tracker,
                             const std::string& planeFinderTemplate, Ref<ToggleAR> placeToggle)
    : _viewer(viewer),
      _container(std::move(container)),
      _anchor(_container->Add<AnchorBehaviour>()),
      _planeFinder(
          Instantiate(Service<Templates>().Get(planeFinderTemplate), _container->GetScene().Top())->Get<PlaneFinder>()),
      _placeToggle(std::move(placeToggle)) {
    _planeFinder->Connect(tracker, _anchor);
    _container->Add<TranslationAR>();
    _container->Add<RotationAR>();
    _container->Add<ScaleAR>();
    // Has to follow the three Add calls above, since it reaches only the gestures that are already
    // on the container.
    for (const auto& gesture : _container->FindAll<GestureAR>()) gesture->camera = tracker->GetCamera();

    _placeToggle->Object().SetActive(true);
    // Set before PlaceModel is connected, so that this first change cannot start a placement.
    _placeToggle->toggle().SetOn(true);
    _placeToggle->toggle().ValueChanged.Add(this, &AnchoredModel::PlaceModel);
    UpdatePlaceModelLocalization();
    Models::ContentViewModel::OnChangeLayerLanguage().Add(this, &AnchoredModel::UpdatePlaceModelLocalization);
}

void AnchoredModel::Hold(int assetId) const {
    _anchor->Hold(GetScaleAR(), ModelPlacement::Is360Model(*_viewer.content.GetAssetById(assetId)));
}

void AnchoredModel::ShareGesturesWith(AnchoredModel& other) {
    YieldTo(other);
    other.YieldTo(*this);
}

// Runs once in each direction. The first run creates both controllers, and the second finds them
// through GetOrAdd, so both sides refer to the same pair. The icon that reacts belongs to this
// model's own toggle.
void AnchoredModel::YieldTo(const AnchoredModel& rival) {
    const Ref<ControllerAR> controller = _container->GetOrAdd<ControllerAR>();
    controller->rival = rival._container->GetOrAdd<ControllerAR>();
    controller->OnActive.Add(_placeToggle.Get(), &ToggleAR::SetSelectedModelIcon);
}

void AnchoredModel::PlaceModel(bool isAiming) const {
    _planeFinder->SetIndicatorShown(isAiming);
    if (isAiming) return;
    // What the gestures had moved and turned is reset before the hit test, so that the model
    // starts afresh at its new place.
    _container->Get<TranslationAR>()->ResetPosition();
    _container->Get<RotationAR>()->ResetRotation();
    _planeFinder->PerformHitTest();
}

void AnchoredModel::UpdatePlaceModelLocalization() const {
    _placeToggle->SetLocalization(_viewer.view.GetCurrentSystemTranslations(_placeToggle->GetKeyTrue()),
                                  _viewer.view.GetCurrentSystemTranslations(_placeToggle->GetKeyFalse()));
}

} // namespace VRK::Views
