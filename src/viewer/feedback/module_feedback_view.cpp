/*
 * Turns the feedback toggle and its buttons into signals, and switches between the panels for
 * writing, sending and thanks. Pressing send swaps the writing panel for the sending one at once,
 * which then stays until one of the two Show methods is called. The parts are looked up in
 * InitUiComponents, so it has to run before any other method.
 */
#include "viewer/feedback/module_feedback_view.h"

#include "core/signals/feedback_signals.h"
#include "platform/base/strings.h"
#include "platform/scene/component_type.h"
#include "viewer/camera/smooth_orbit_cam.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(ModuleFeedbackView);

void ModuleFeedbackView::InitUiComponents() {
    // The toggle is the first part to be found, so it marks an earlier run. A second run would add
    // each handler again, and one click would send the message twice.
    if (_toggle) return;
    _toggle = Object().Get<Toggle>("panel_Main/tgl_Feedback");
    _mainPanel = Object().Child("panel_Main_Feedback");
    _sendingPanel = Object().Child("panel_Sending_Feedback");
    _sentPanel = Object().Child("panel_Sent_Feedback");
    _message = _mainPanel->Get<InputField>("Content_Panel/InputField");
    const Ref<Button> send = _mainPanel->Get<Button>("Bottom_Panel/SendButton");

    _toggle->ValueChanged.Add(this, &ModuleFeedbackView::OnToggled);
    // A message of blanks alone trims to nothing and leaves the button disabled.
    _message->ValueChanged.Add(this, [send](const std::string& text) { send->SetInteractable(!Trim(text).empty()); });
    send->Clicked.Add(this, &ModuleFeedbackView::Send);
    _mainPanel->Get<Button>("Bottom_Panel/CancelButton")->Clicked.Add(this, [this] {
        Signals().Fire(CancelFeedbackViewSignal{});
    });
    _sentPanel->Get<Button>("OkButton")->Clicked.Add(this, [this] { Signals().Fire(FeedbackSentOkClickViewSignal{}); });
}

void ModuleFeedbackView::ShowMainFeedbackPanel(bool isShown) const {
    _sendingPanel->SetActive(false);
    _mainPanel->SetActive(isShown);
    if (isShown) _message->Focus();
}

void ModuleFeedbackView::ShowSentFeedbackPanel(bool isShown) const {
    _sendingPanel->SetActive(false);
    _sentPanel->SetActive(isShown);
}

void ModuleFeedbackView::CloseFeedbackWindow() const {
    _message->SetText("");
    _toggle->SetOn(false);
}

void ModuleFeedbackView::OnToggled(bool isOn) const {
    // Keys typed into the message must not steer the camera as well.
    SmoothOrbitCam::BlockUserKeyInput(isOn);
    if (isOn) {
        Signals().Fire(ShowMainFeedbackPanelViewSignal{});
    } else {
        Signals().Fire(CancelFeedbackViewSignal{});
    }
}

void ModuleFeedbackView::Send() const {
    _mainPanel->SetActive(false);
    _sendingPanel->SetActive(true);
    Signals().Fire(SendFeedbackViewSignal{.FeedbackMessage = _message->Text()});
}

} // namespace VRK::Views
