/*
 * Drives the parts of one popup: spinner, loading bar, progress panel, message and text box. The
 * progress buttons are relayed as signals, while the Cancel of a wait is an event of this view for
 * its owner. The methods set up the parts first, then activate the popup and move the focus last,
 * since a later `Select` overrides an earlier one. The PC and mobile classes differ here in how
 * they lay out a text box.
 */
#include "ui/overlay/popup_overlay_view.h"

#include "core/signals/popup_signals.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/ui/events/event_system.h"
#include "ui/panels/content_panel.h"
#include "ui/texts/caption.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(PopupOverlayPC);
VRK_REGISTER_COMPONENT(PopupOverlayMobile);

void PopupOverlayBase::InitUiComponents() {
    Relay<OnCancelProgressClickViewSignal>(_cancelProgress->Clicked);
    Relay<OnCloseProgressClickViewSignal>(_closeProgress->Clicked);
    _closeButton->Clicked.Add(this, &PopupOverlayBase::OnCloseButtonClick);
    _cancelWait->Clicked.Add(this, [this] { CancelWaitClicked.Fire(); });
}

void PopupOverlayBase::ShowCancelWait(bool isShown) const {
    _cancelWait->Object().SetActive(isShown);
    // The overlay itself takes the keyboard's focus, so that Escape is its Cancel, as every dialog's; a second Return,
    // as an impatient user presses it, must not give up what the first began.
    if (isShown) Service<EventSystem>().Select(Ref<SceneObject>(&Object()));
}

void PopupOverlayBase::OnCancel() {
    // Both branches raise the event of the button on show, so Escape takes the same path as a
    // click; with neither button visible it does nothing.
    if (_cancelWait->Object().IsActiveInTree()) CancelWaitClicked.Fire();
    // A download's Escape is its Cancel, as every dialog's is.
    if (_cancelProgress->Object().IsActiveInTree()) _cancelProgress->Clicked.Fire();
}

void PopupOverlayBase::ShowPopup(bool isShown) const {
    if (isShown) Object().SetAsLastSibling();
    Object().SetActive(isShown);
    // So that Escape reaches a download's Cancel, whatever had the focus behind it.
    if (isShown && _progressPanel->IsActiveSelf()) _cancelProgress->Select();
}

void PopupOverlayBase::ShowProgressPanel(bool isShown) const {
    ShowInsteadOfSpinner(*_progressPanel, isShown);
    // Hiding resets the bar too. `PopupOverlayMediator` accepts only rising values for an
    // activity, so a value left over would hold back the next download.
    UpdateProgress(0);
}

void PopupOverlayBase::UpdateProgress(float percent) const {
    _progressValue->SetText(PercentText(percent));
    _progressSlider->SetValue(percent);
}

void PopupOverlayBase::ShowMessageBox(const std::string& message) const {
    SetText(message);
    ShowInsteadOfSpinner(_closeButton->Object(), true);
    ShowPopup(true);
    // Follows `ShowPopup`, which may have given the focus to the download's Cancel.
    _closeButton->Select();
}

void PopupOverlayBase::ShowOnly(const SceneObject& part, bool isShown) const {
    // `part` has to be a direct child: one that lies deeper matches none, and its parent would be
    // switched off with the rest.
    for (const auto& child : Object().Children()) child->SetActive(child.Get() == &part);
    Object().Get<ScreenLock>()->SetEnabled(false);
    ShowPopup(isShown);
}

void PopupOverlayBase::ShowInsteadOfSpinner(SceneObject& part, bool isShown) const {
    part.SetActive(isShown);
    // The spinner stands in when none of the three others is on: hiding the progress panel while
    // the loading bar is active does not bring it back. The parts' own state is read because they
    // are set while the popup itself may still be inactive.
    _spinner->SetActive(!_loadingBar->IsActiveSelf() && !_progressPanel->IsActiveSelf() &&
                        !_closeButton->Object().IsActiveSelf());
}

// The PC layout has no use for the title.
void PopupOverlayPC::ShowTextBox(const std::string&, const std::string& text, const std::string& okCaption) const {
    _text->SetText(text);
    SetCaption(*_okButton, okCaption);
    ShowOnly(*_textBox);
    // `ShowOnly` has just switched off each child but the text box, so the background must be
    // switched on after it.
    Object().Child("Background")->SetActive(true);
    _okButton->Select();
}

void PopupOverlayMobile::ShowTextBox(const std::string& title, const std::string& text,
                                     const std::string& okCaption) const {
    _canvasPanel->SetPanelName(title);
    _canvasPanel->SetRightButtonName(okCaption);
    _canvasPanel->contentPanel->SetTextBox(text);
    // Shown once title, caption and text are in place, and before its button takes the focus.
    ShowContentPanel();
    _canvasPanel->rightButton->Select();
}

} // namespace VRK::Views
