#pragma once

#include "platform/ui/controls/toggle.h"
#include "platform/ui/text/label.h"
#include "ui/widgets/dropdown_toggle.h"
#include "viewer/camera/smooth_orbit_cam.h"
#include "viewer/scene/load_3d_model_container.h"
#include "viewer/stage/backdrop.h"

namespace VRK::Views {

/// The viewer's screen, as far as the PC's and the phone's are alike. It finds its controls and the scene's camera when
/// it is created. By itself it only hides its menus, colours the background and plays the model's animation.
class ContentViewBase : public ViewBase {
public:
    using Factory = ViewFactory<ContentViewBase>;

    void Inject(Ref<Load3DModelContainer> container) { load3DModelContainer = std::move(container); }

    /// Attaches the screen's own listeners. Its mediator calls this once.
    virtual void ConnectControls();
    /// Hides it for good.
    virtual void CloseView();

    void SetLabel(const std::string& text) const { modelNameLabel->SetText(text); }
    /// Offers to pause the model if it is animated.
    void ShowAnimationButtons() const;

    Ref<Load3DModelContainer> load3DModelContainer;
    Ref<Camera> model3DCamera;
    Ref<SceneObject> cameraOrigin;
    Ref<SmoothOrbitCam> smoothOrbitCam;
    Ref<Backdrop> backdrop;
    Ref<SceneObject> webCamera;

    Ref<Button> backButton;
    Ref<Button> returnButton;
    /// On while the menus are shown.
    Ref<Toggle> fullscreenToggle;
    Ref<Toggle> recorderToggle;
    Ref<Label> modelNameLabel;
    Ref<Button> studentNoteButton;
    Ref<DropdownToggle> labelsListDropdownToggle;

    Ref<Toggle> arCameraToggle;
    Ref<SceneObject> placeModelAR;
    Ref<SceneObject> placeModelAR_2;
    Ref<Toggle> colorPikerToggle;
    Ref<HsvColorPicker> colorPicker;
    Ref<Button> playAnimationButton;
    Ref<Button> pauseAnimationButton;
    Ref<Button> resetButton;

    Ref<DropdownToggle> multimodelSearchButton;
    Ref<Button> SearchGoButton;
    Ref<Label> NoSearchResultsFound;

protected:
    void OnCreated() override;

    virtual void GetReference() = 0;
    virtual void SetFullScreenMode(bool showsMenus) = 0;

    /// Finds the controls that have the same names in the tool bar of both screens.
    void FindTools(const SceneObject& bar);
    /// Undoes what the user has done with those.
    void ResetTools() const;

private:
    void SetAnimationPlaying(bool isPlaying) const;

    VRK_FIELDS(ContentViewBase, ViewBase)
};

} // namespace VRK::Views
