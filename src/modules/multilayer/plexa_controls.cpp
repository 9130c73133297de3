/*
 * Turns clicks and toggle changes on the module's controls into actions. A base handler's Inject
 * looks for the control on its own object and subscribes the virtual SendSignal to it, so a
 * control does nothing here before Inject has run, and a handler without a matching control stays
 * silent. The derived class then either fires a signal for other code or calls the camera or the
 * module entry point directly. The reset button takes the longest path: it sets the camera's
 * defaults, zooms where the screen calls for it, and last moves back until the label signs fit.
 */
#include "modules/multilayer/plexa_controls.h"

#include "core/screens/module_entry_point.h"
#include "core/services/device_info.h"
#include "modules/framework/utilities/utilities.h"
#include "modules/multilayer/plexa_lists.h"
#include "modules/multilayer/plexa_panels.h"
#include "platform/render/screen.h"
#include "platform/scene/component_type.h"
#include "platform/ui/layout/layout_queue.h"
#include "viewer/camera/smooth_orbit_cam.h"

namespace VRK::Modules::Plexa {

// The final handler classes are registered here; their bases are abstract, cannot be created, and
// so are absent from the list.
VRK_REGISTER_COMPONENT(GuiButtonHandlerControlElementsClose);
VRK_REGISTER_COMPONENT(GuiButtonHandlerControlElementsResetModel);
VRK_REGISTER_COMPONENT(GuiButtonHandlerHideAllPanels);
VRK_REGISTER_COMPONENT(GuiButtonHandlerScrollbarLabelsItem);
VRK_REGISTER_COMPONENT(GuiButtonHandlerScrollbarLayersItem);
VRK_REGISTER_COMPONENT(GuiButtonHandlerScrollbarLanguagesItem);
VRK_REGISTER_COMPONENT(GuiButtonTriggerHandlerControlElementsZoomPlus);
VRK_REGISTER_COMPONENT(GuiButtonTriggerHandlerControlElementsZoomMinus);
VRK_REGISTER_COMPONENT(GuiToggleHandlerControlElementsColorPicker);
VRK_REGISTER_COMPONENT(GuiToggleHandlerControlElementsLabels);
VRK_REGISTER_COMPONENT(GuiToggleHandlerControlElementsLanguages);
VRK_REGISTER_COMPONENT(GuiToggleHandlerControlElementsLayers);
VRK_REGISTER_COMPONENT(GuiToggleHandlerControlElementsFullscreen);

// Behaviours

void GuiButtonHandler::Inject(SignalBus& signals, GuiScreens& screens) {
    _signal = &signals;
    _screens = &screens;
    if (const auto button = Object().Find<Button>()) button->Clicked.Add(this, [this] { SendSignal(); });
}

// The bus is accepted but not kept, since zooming acts on the camera directly. The camera may be
// null, which the zoom handlers check on each click.
void GuiButtonTriggerHandler::Inject(SignalBus&, SmoothOrbitCam* camera) {
    _smoothOrbitCam = camera;
    if (const auto button = Object().Find<Module::Core::UIComponent::ComponentButtonTriggers>()) {
        button->OnPointerClickEvent.Add(this, [this] { SendSignal(); });
    }
}

void GuiToggleHandler::Inject(SignalBus& signals, GuiScreens& screens) {
    _signal = &signals;
    _screens = &screens;
    // The toggle is kept because the panel signals carry it to say which control changed.
    // VRK::Toggle is spelled out because the class's own Toggle() method hides the type's name.
    _toggle = Object().Find<VRK::Toggle>();
    if (_toggle) _toggle->ValueChanged.Add(this, [this](bool isOn) { SendSignal(isOn); });
}

void GuiButtonHandlerControlElementsClose::SendSignal() {
    if (_moduleEntryPoint) _moduleEntryPoint->CloseModule();
}

void GuiButtonHandlerControlElementsResetModel::Inject(SmoothOrbitCam* camera,
                                                       Core::ComponentObjectVisibility& visibility) {
    _smoothOrbitCam = camera;
    _visibility = &visibility;
}

void GuiButtonHandlerControlElementsResetModel::SendSignal() {
    // An upright tablet gets the automatic zoom inside CameraReset even when this first argument
    // is false.
    CameraReset(DeviceInfo::IsMobile(), false, false);
}

void GuiButtonHandlerControlElementsResetModel::CameraReset(bool autoZoom, bool applyNewZoomDistance, bool selfTarget) {
    if (!_smoothOrbitCam) return;
    SmoothOrbitCam& camera = *_smoothOrbitCam;
    camera.SetEnabled(true);
    // With a camera position in the scene, the default distance is the gap between it and the
    // target: a place at (0, 0, 10) and a target at the origin give 10. Without one, the distance
    // is a fixed 8 with zero position and angles.
    if (const Ref<SceneObject> place = Module::Core::Utilities::Camera::FindCameraPosition()) {
        if (selfTarget) camera.SetTarget(place);
        const Vector3 target = camera.target ? camera.target->Position() : Vector3();
        camera.SetDefaultValue(glm::length(place->Position() - target), _visibility->Transform().Position(),
                               camera.target ? camera.target->EulerAngles() : Vector3());
    } else {
        camera.SetDefaultValue(8, Vector3(), Vector3());
    }
    camera.ResetMainValues();
    const Vector2Int screen = Service<Screen>().Size();
    // Portrait means strictly narrower than high: 1536 by 2048 counts, a square screen does not.
    const bool isTabletPortrait = DeviceInfo::IsTablet() && screen.x < screen.y;
    if (autoZoom || isTabletPortrait) camera.AutoZoomOnTarget(applyNewZoomDistance, false);
    // Comes last because it compares with the distance that the reset and the automatic zoom have
    // left; a zoom after it could cut the signs off again.
    if (_visibility) KeepSignsInView(camera, _visibility->Transform());
}

void KeepSignsInView(SmoothOrbitCam& camera, const SceneObject& models) {
    // Pending layout is run first, so that the corners below are measured on signs that have their
    // final size.
    Service<LayoutQueue>().Flush();
    std::vector<Vector3> corners;
    // Hidden signs count too. Labels start switched off, and one switched on later should already
    // fit the view.
    for (const auto& sign : models.FindAllInChildren<ItemElementLabelController>(Inactive::Include)) {
        const auto signCorners = sign->SignCorners();
        corners.insert(corners.end(), signCorners.begin(), signCorners.end());
    }
    const float needed = camera.DistanceToSee(corners);
    // Only a larger distance is applied: at distance 8, a need of 11 moves the camera to 11, while
    // a need of 6 leaves it at 8.
    if (needed > camera.distance) camera.SetZoomDistance(needed);
}

void GuiButtonHandlerHideAllPanels::SendSignal() {
    _signal->Fire(Signal::ControlElementsHideAllPanelsCommandSignal{});
}

void GuiButtonTriggerHandlerControlElementsZoomPlus::SendSignal() {
    // A click without a camera is ignored. The minus handler differs only in the constant that it
    // passes.
    if (_smoothOrbitCam) _smoothOrbitCam->Zoom(Constants::Data::ZOOM_PLUS_VALUE);
}

void GuiButtonTriggerHandlerControlElementsZoomMinus::SendSignal() {
    if (_smoothOrbitCam) _smoothOrbitCam->Zoom(Constants::Data::ZOOM_MINUS_VALUE);
}

// The signal goes out before the panel's own state is set, so the panel ends in the toggle's state
// whatever the signal's listeners did to it. A missing panel still lets the signal go out.
void GuiToggleHandlerControlElementsPanel::SendSignal(bool isOn) {
    if (isOn) {
        _signal->Fire(Signal::ControlElementsHideAllPanelsExceptCommandSignal{.Toggle = _toggle});
    } else {
        _signal->Fire(Signal::ControlElementsHidePanelCommandSignal{.Toggle = _toggle});
    }
    if (const auto panel = Panel()) panel->SetStateComponent(isOn);
}

Ref<Gui::Core::UiControllerBase> GuiToggleHandlerControlElementsColorPicker::Panel() const {
    // The screen is looked up at each change and not at Inject, so a panel that is put into
    // GuiScreens later is still found.
    return _screens->ColorPicker;
}
Ref<Gui::Core::UiControllerBase> GuiToggleHandlerControlElementsLabels::Panel() const {
    return _screens->Labels;
}
Ref<Gui::Core::UiControllerBase> GuiToggleHandlerControlElementsLanguages::Panel() const {
    return _screens->Languages;
}
Ref<Gui::Core::UiControllerBase> GuiToggleHandlerControlElementsLayers::Panel() const {
    return _screens->Layers;
}

// Fullscreen has no panel of its own, so unlike the panel toggles it sends a plain on or off and
// does not name the toggle.
void GuiToggleHandlerControlElementsFullscreen::SendSignal(bool isOn) {
    _signal->Fire(Signal::FullscreenCommandSignal{.IsActive = isOn});
}

} // namespace VRK::Modules::Plexa
