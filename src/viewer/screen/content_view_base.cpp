/*
 * Finds the camera, the backdrop and the tool controls of the viewer's screen, connects them, and
 * resets the tools when the screen closes. `OnCreated` finds what belongs to the camera and then
 * calls `GetReference`. `ConnectControls` uses the controls, so these must have been found before
 * it runs.
 */
#include "viewer/screen/content_view_base.h"

#include "core/util/find_component_extension.h"
#include "platform/render/animation.h"
#include "ui/widgets/hsv_color_picker.h"
#include "viewer/scene/viewer_signals.h"
#include "viewer/tools/camera/web_camera_renderer.h"

namespace VRK::Views {

void ContentViewBase::OnCreated() {
    model3DCamera = FindComponentExtension::GetInScene<Camera>(Object(), "3DModelCamera");
    cameraOrigin = model3DCamera->Object().Parent();
    smoothOrbitCam = cameraOrigin->Get<SmoothOrbitCam>();
    backdrop = model3DCamera->Object().Get<Backdrop>();
    webCamera = model3DCamera->Object().Child("Canvas/X_WebCamera");
    // Called last, so that it can rely on the camera's parts found above.
    GetReference();
}

void ContentViewBase::FindTools(const SceneObject& bar) {
    arCameraToggle = bar.Get<Toggle>("tgl_ARcamera");
    colorPikerToggle = bar.Get<Toggle>("tgl_ColorPiker");
    playAnimationButton = bar.Get<Button>("btn_PlayAnimation");
    pauseAnimationButton = bar.Get<Button>("btn_PauseAnimation");
    resetButton = bar.Get<Button>("btn_Reset");
}

void ContentViewBase::ConnectControls() {
    backdrop->Follow(*colorPicker);
    arCameraToggle->ValueChanged.Add(webCamera.Get(), &SceneObject::SetActive);
    // Without a camera picture the toggle goes back to off, so it does not claim one.
    webCamera->Get<WebCameraRenderer>()->Unavailable.Add(this, [this] { arCameraToggle->SetOn(false); });
    fullscreenToggle->ValueChanged.Add(this, &ContentViewBase::SetFullScreenMode);
    playAnimationButton->Clicked.Add(this, [this] { SetAnimationPlaying(true); });
    pauseAnimationButton->Clicked.Add(this, [this] { SetAnimationPlaying(false); });
}

void ContentViewBase::CloseView() {
    // Comes first, so that listeners can detach before the tools change.
    Signals().Fire(UnsubscribeFromContentViewSignal{});
    ResetTools();
    Object().SetActive(false);
}

void ContentViewBase::ResetTools() const {
    SetLabel("");
    colorPicker->ResetColor(Color::White);
    arCameraToggle->SetOn(false);
    colorPikerToggle->SetOn(false);
}

void ContentViewBase::ShowAnimationButtons() const {
    // Needs a model on show. Without an animation both buttons stay hidden; with one, pause is
    // offered first.
    pauseAnimationButton->Object().SetActive(static_cast<bool>(load3DModelContainer->Model()->Find<Animation>()));
    playAnimationButton->Object().SetActive(false);
}

void ContentViewBase::SetAnimationPlaying(bool isPlaying) const {
    // Has to be read before the buttons change places, as hiding the selected one could lose the
    // focus.
    const bool hadFocus = (isPlaying ? playAnimationButton : pauseAnimationButton)->IsSelected();
    playAnimationButton->Object().SetActive(!isPlaying);
    pauseAnimationButton->Object().SetActive(isPlaying);
    // After a pause by keyboard the focus is on play, so the same key can resume.
    if (hadFocus) (isPlaying ? pauseAnimationButton : playAnimationButton)->Select();
    // Reaches all the animations under the model, so its parts stop and resume together.
    for (const auto& animation : load3DModelContainer->Model()->FindAll<Animation>()) animation->SetFrozen(!isPlaying);
}

} // namespace VRK::Views
