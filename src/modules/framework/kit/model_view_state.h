#pragma once

#include "modules/framework/core/controllers.h"
#include "modules/framework/kit/color_panel.h"
#include "modules/framework/kit/control_bar.h"
#include "modules/framework/kit/menu_card.h"
#include "platform/render/fwd.h"
#include "viewer/fwd.h"

namespace VRK::Module::Kit {

/// A state of an activity that shows a model under the kit's control bar, colour panel and input surface: the orbit
/// camera on the shown model, its zoom, the background colour and the bar's handlers. The quiz's and the puzzle's
/// states derive from it; each binds its own family's panels and adds, when it is entered, the pieces of the frame that
/// it uses, and removes the same ones when it is left.
class ModelViewStateBase : public Core::StateControllerBase {
public:
    /// Puts the camera back on the shown model, at the bundle's "CameraPosition" when it has one. On a tablet held
    /// upright the model is always fitted into the view.
    void CameraReset(bool autoZoom, bool applyNewZoomDistance = false, bool selfTarget = false);
    /// Fits the model into the view on a phone; elsewhere keeps the distance of the bundle's camera.
    void FocusModel();
    void CameraZoomPlus();
    void CameraZoomMinus();
    /// The colour that the panel reports stands behind the model while the panel's toggle is on, and the camera's stage
    /// while it is off.
    void ChangeCameraColor(Color color);
    /// The camera's stored pose, without fitting the model into the view.
    void ResetOrbitValues();

    // Set in the scene.
    Ref<VRK::Camera> MainCamera;
    Ref<VRK::SmoothOrbitCam> SmoothOrbitCam;

protected:
    using Handler = void (ModelViewStateBase::*)();

    /// The object that the camera turns about: the first root of the shown model's silhouette copy.
    virtual Ref<SceneObject> FocusRoot() const = 0;
    /// What the bar's close button does.
    virtual void CloseState() = 0;
    /// The activity's silhouette copies take the background colour that the user chose.
    virtual void SetSilhouetteBackground(Color color) = 0;
    /// The zoom of one press of the bar's buttons, or of one repeat while they are held.
    virtual float ZoomStep() const = 0;

    /// The bar's close, colour toggle, zoom and `reset` buttons, with the bar's names in `translations`.
    void AddControlHandlers(const SystemTranslations& translations, Handler reset);
    void RemoveControlHandlers(Handler reset);
    /// A chosen colour tints the camera's background and the silhouettes' background.
    void AddColorListeners();
    /// Also turns the colour toggle off, and puts the stage back behind the model.
    void RemoveColorListeners();
    /// The camera follows only gestures that begin on the 3D view, and the wheel over it.
    void AddCameraInputs();
    void RemoveCameraInputs();
    /// At the end of the frame, when the panel `content` has its size: the 3D view takes what it leaves of the screen,
    /// beside it in landscape and above or below it in portrait; then, with `isCameraReset`, the camera is put back.
    /// With a `backdrop`, a phone's upright view also stays below the bar's buttons at the top, and the backdrop draws
    /// the stage behind them.
    void FitViewport(std::function<Ref<RectTransform>()> content, bool isLandscape, bool isCameraReset,
                     Ref<VRK::Camera> backdrop = {});

    Ref<ComponentControlInputsBase> CControlInputs;
    Ref<ComponentControlElementsBase> CControlElements;
    Ref<ComponentColorPickerBase> CColorPicker;
    /// What stands behind the model, also while a state gives the model only a part of the screen.
    ModelBackdrop Background;

private:
    /// Lowers the top of the camera's view to below the buttons of the upright bar.
    void KeepViewBelowBar(Ref<VRK::Camera> backdrop);
    void BlockOrbit();
    void UnblockOrbit();
    void ZoomByWheel(const PointerEvent& event);
    void ShowColorPicker(bool isOn);

    VRK_FIELDS(ModelViewStateBase, StateControllerBase, MainCamera, SmoothOrbitCam)
};

} // namespace VRK::Module::Kit
