#include "modules/framework/kit/model_view_state.h"

#include "core/services/device_info.h"
#include "modules/framework/utilities/utilities.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "viewer/camera/smooth_orbit_cam.h"

namespace VRK::Module::Kit {

namespace ViewPort = Core::Utilities::Camera;

void ModelViewStateBase::CameraReset(bool autoZoom, bool applyNewZoomDistance, bool selfTarget) {
    if (!SmoothOrbitCam) return;
    SmoothOrbitCam->SetEnabled(true);
    const Ref<SceneObject> root = FocusRoot();
    SceneObject& rig = SmoothOrbitCam->Object();
    if (const Ref<SceneObject> place = ViewPort::FindCameraPosition()) {
        if (selfTarget) SmoothOrbitCam->target = place;
        rig.SetPosition(place->Position());
        const Ref<SceneObject> target = SmoothOrbitCam->target;
        if (target) rig.LookAt(target->Position());
        SmoothOrbitCam->SetDefaultValue(target ? glm::distance(rig.Position(), target->Position()) : 8,
                                        root ? root->Position() : Vector3{},
                                        target ? target->EulerAngles() : Vector3{});
    } else {
        if (root) rig.SetPosition(root->Position());
        if (const Ref<SceneObject> target = SmoothOrbitCam->target) rig.LookAt(target->Position());
        SmoothOrbitCam->SetDefaultValue(8, Vector3{}, Vector3{});
    }
    SmoothOrbitCam->ResetMainValues();
    if (autoZoom || (DeviceInfo::IsTablet() && DeviceInfo::IsScreenPortrait()))
        SmoothOrbitCam->AutoZoomOnTarget(applyNewZoomDistance, false);
}

void ModelViewStateBase::FocusModel() {
    CameraReset(DeviceInfo::IsMobile());
}

void ModelViewStateBase::CameraZoomPlus() {
    if (SmoothOrbitCam) SmoothOrbitCam->Zoom(ZoomStep());
}

void ModelViewStateBase::CameraZoomMinus() {
    if (SmoothOrbitCam) SmoothOrbitCam->Zoom(-ZoomStep());
}

void ModelViewStateBase::ChangeCameraColor(Color color) {
    Background.ShowColor(MainCamera,
                         CColorPicker && CColorPicker->Controller().IsOn() ? std::optional(color) : std::nullopt);
}

void ModelViewStateBase::ResetOrbitValues() {
    if (SmoothOrbitCam) SmoothOrbitCam->ResetValues();
}

void ModelViewStateBase::AddControlHandlers(const SystemTranslations& translations, Handler reset) {
    auto& bar = CControlElements->Controller();
    bar.Localize(translations);
    bar.CloseButton.AddListener(this, &ModelViewStateBase::CloseState);
    bar.ModelHandlerColorPickerToggle.AddListener(this, &ModelViewStateBase::ShowColorPicker);
    bar.ModelHandlerColorPickerToggle.SetIsOn(false);
    bar.ModelHandlerZoomPlusButton.AddListener(this, &ModelViewStateBase::CameraZoomPlus);
    bar.ModelHandlerZoomMinusButton.AddListener(this, &ModelViewStateBase::CameraZoomMinus);
    bar.ModelHandlerResetButton.AddListener(this, reset);
}

void ModelViewStateBase::RemoveControlHandlers(Handler reset) {
    auto& bar = CControlElements->Controller();
    bar.CloseButton.RemoveListener(this, &ModelViewStateBase::CloseState);
    bar.ModelHandlerColorPickerToggle.RemoveListener(this, &ModelViewStateBase::ShowColorPicker);
    bar.ModelHandlerZoomPlusButton.RemoveListener(this, &ModelViewStateBase::CameraZoomPlus);
    bar.ModelHandlerZoomMinusButton.RemoveListener(this, &ModelViewStateBase::CameraZoomMinus);
    bar.ModelHandlerResetButton.RemoveListener(this, reset);
}

void ModelViewStateBase::AddColorListeners() {
    auto& picker = CColorPicker->Controller();
    picker.AddOnSetColorListener(this, &ModelViewStateBase::SetSilhouetteBackground);
    picker.AddOnSetColorListener(this, &ModelViewStateBase::ChangeCameraColor);
}

void ModelViewStateBase::RemoveColorListeners() {
    CControlElements->Controller().ModelHandlerColorPickerToggle.SetIsOn(false);
    CColorPicker->Controller().RemoveOnSetColorListener(this);
    Background.ShowColor(MainCamera, std::nullopt);
}

void ModelViewStateBase::AddCameraInputs() {
    if (const auto& pointer = CControlInputs->View().PointerHandler) {
        pointer->AddPointerUpListener(this, &ModelViewStateBase::BlockOrbit);
        pointer->AddPointerDownListener(this, &ModelViewStateBase::UnblockOrbit);
        pointer->PointerScrollEvent.AddListener(this, &ModelViewStateBase::ZoomByWheel);
    }
}

void ModelViewStateBase::RemoveCameraInputs() {
    if (const auto& pointer = CControlInputs->View().PointerHandler) {
        pointer->RemovePointerUpListener(this, &ModelViewStateBase::BlockOrbit);
        pointer->RemovePointerDownListener(this, &ModelViewStateBase::UnblockOrbit);
        pointer->PointerScrollEvent.RemoveListener(this, &ModelViewStateBase::ZoomByWheel);
    }
}

void ModelViewStateBase::FitViewport(std::function<Ref<RectTransform>()> content, bool isLandscape, bool isCameraReset,
                                     Ref<VRK::Camera> backdrop) {
    Defer(this, EndOfFrame{}, [this, content = std::move(content), isLandscape, isCameraReset, backdrop] {
        const Ref<RectTransform> rect = content ? content() : nullptr;
        if (MainCamera && rect) {
            ViewPort::RecalculateViewPort(*MainCamera, *rect,
                                          isLandscape ? ViewPort::RecalculateTypes::OutsideContentHor
                                                      : ViewPort::RecalculateTypes::OutsideContentVer);
            if (backdrop && !isLandscape && DeviceInfo::IsMobile()) KeepViewBelowBar(backdrop);
        }
        if (isCameraReset) FocusModel();
    });
}

void ModelViewStateBase::KeepViewBelowBar(Ref<VRK::Camera> backdrop) {
    const auto& bar = CControlElements ? CControlElements->View().Portrait : nullptr;
    if (!bar) return;
    const float height = static_cast<float>(Service<Screen>().Size().y);
    float below = height;
    for (const auto& child : bar->Object().Children()) {
        const Ref<RectTransform> button = child->IsActiveInTree() ? child->Find<RectTransform>() : nullptr;
        // Only what stands in the upper half is above the model.
        if (button && button->ScreenRect().y > height / 2) below = std::min(below, button->ScreenRect().y);
    }
    Rect area = MainCamera->Viewport();
    const float top = below / height;
    if (top <= area.y || top >= area.Max().y) return;
    area.height = top - area.y;
    Background.Narrow(MainCamera, std::move(backdrop), area);
}

void ModelViewStateBase::BlockOrbit() {
    VRK::SmoothOrbitCam::OnBlockUser();
}

void ModelViewStateBase::UnblockOrbit() {
    VRK::SmoothOrbitCam::OnUnblockUser();
}

void ModelViewStateBase::ZoomByWheel(const PointerEvent& event) {
    if (SmoothOrbitCam) SmoothOrbitCam->ZoomByWheel(event.scroll.y);
}

void ModelViewStateBase::ShowColorPicker(bool isOn) {
    CColorPicker->SetStateComponent(isOn);
}

} // namespace VRK::Module::Kit
