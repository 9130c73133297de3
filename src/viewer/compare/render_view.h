/*
 * Holds the camera of one view together with the controls over it, for the code that opens the
 * view to use. Zoom and background are wired in `InitUiComponents`, while the close button and the
 * part panel get their listeners from the mediators.
 */
#pragma once

#include "core/screens/view_base.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/text/label.h"
#include "ui/widgets/dropdown_toggle.h"
#include "ui/widgets/hsv_color_picker.h"
#include "viewer/camera/smooth_orbit_cam.h"
#include "viewer/stage/backdrop.h"

namespace VRK::Views {

/// The camera of one view, and the controls that lie over it. By itself it zooms and colours the background.
class RenderView final : public ViewBase {
public:
    void InitUiComponents() override;

    // Hides the controls while the camera goes on drawing, which lets a closing view still fill
    // its place.
    void SetActiveUI(bool isActive) const { Object().SetActive(isActive); }
    int GetRenderLayerIndex() const { return Object().Layer(); }
    // The camera's object must carry a `Backdrop`, since the result is dereferenced unchecked.
    Backdrop& GetBackdrop() const { return *RenderCamera->Object().Get<Backdrop>(); }

    Ref<Camera> RenderCamera;
    Ref<VRK::SmoothOrbitCam> SmoothOrbitCam;
    Ref<Button> ZoomPlusButton;
    Ref<Button> ZoomMinusButton;
    Ref<Button> ResetButton;
    Ref<Toggle> ColorPickerToggle;
    Ref<HsvColorPicker> ColorPicker;
    Ref<Label> ScreenName;
    // Does nothing until the creator of the view adds a listener.
    Ref<Button> CloseScreen;

    /// Only the block of a compare's half has the rest.
    Ref<DropdownToggle> LabelsListDropdownToggle;
    Ref<DropdownToggle> LanguageListDropdownToggle;
    Ref<Button> StudentDescriptionButton;
    Ref<Button> MultiModelPartButton;
    Ref<SceneObject> MultiModelPartPanel;
    // The name of the chosen part, or a prompt while there is none.
    Ref<Label> MultiModelPartSelectedText;
    Ref<Button> MultiModelPartBackButton;
    Ref<Button> MultiModelPartApplyButton;
    Ref<Button> MultiModelPartClearButton;

    VRK_COMPONENT(RenderView, ViewBase, RenderCamera, SmoothOrbitCam, ZoomPlusButton, ZoomMinusButton, ResetButton,
                  ColorPickerToggle, ColorPicker, ScreenName, CloseScreen, LabelsListDropdownToggle,
                  LanguageListDropdownToggle, StudentDescriptionButton, MultiModelPartButton, MultiModelPartPanel,
                  MultiModelPartSelectedText, MultiModelPartBackButton, MultiModelPartApplyButton,
                  MultiModelPartClearButton)
};

} // namespace VRK::Views
