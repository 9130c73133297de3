#pragma once

#include "core/screens/view_base.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/events/handlers.h"
#include "ui/panels/canvas_panel.h"
#include "ui/popups/screen_lock.h"

namespace VRK::Views {

/// A message over the dimmed screen. One copy is the busy overlay that everybody shares; others each become a message
/// box, a text box, a phone menu or the recording frame.
class PopupOverlayBase : public ViewBase, public ICancelHandler {
public:
    using Factory = ViewFactory<PopupOverlayBase>;

    void InitUiComponents() override;

    /// In front of all other popups, with the screens locked.
    void ShowPopup(bool isShown) const;
    bool IsVisible() const { return Object().IsActiveInTree(); }
    void SetText(const std::string& text) const { _textMessage->SetText(text); }

    // These take the place of the spinner.
    void ShowLoadingBar(bool isShown) const { ShowInsteadOfSpinner(*_loadingBar, isShown); }
    /// Starts again from zero.
    void ShowProgressPanel(bool isShown) const;

    void UpdateProgress(float percent) const;
    float GetProgressValue() const { return _progressSlider->GetValue(); }

    // The user's OK destroys a copy that has become one of these two.
    void ShowMessageBox(const std::string& message) const;
    /// For a text that may need scrolling. Only the phone shows the title.
    virtual void ShowTextBox(const std::string& title, const std::string& text, const std::string& okCaption) const = 0;

    void ShowRecordingFrame(bool isShown) const { ShowOnly(*_recordingFrame, isShown); }
    void OnCloseButtonClick() { Object().Destroy(); }

    /// A button under the busy overlay's message, which has the focus, so that Escape presses it too.
    void ShowCancelWait(bool isShown) const;
    Event<> CancelWaitClicked;

protected:
    /// Shows or hides the whole copy, as nothing but this one of its children and with the screens left unlocked.
    void ShowOnly(const SceneObject& part, bool isShown = true) const;

private:
    void OnCancel() override;
    void ShowInsteadOfSpinner(SceneObject& part, bool isShown) const;

    Ref<Label> _textMessage;
    Ref<SceneObject> _spinner;
    Ref<SceneObject> _loadingBar;
    Ref<SceneObject> _progressPanel;
    Ref<Label> _progressValue;
    Ref<Slider> _progressSlider;
    Ref<Button> _cancelProgress;
    Ref<Button> _closeProgress;
    Ref<Button> _closeButton;
    Ref<Button> _cancelWait;
    Ref<SceneObject> _recordingFrame;

    VRK_FIELDS(PopupOverlayBase, ViewBase, _textMessage, _spinner, _loadingBar, _progressPanel, _progressValue,
               _progressSlider, _cancelProgress, _closeProgress, _closeButton, _cancelWait, _recordingFrame,
               OnCloseButtonClick)
};

class PopupOverlayPC final : public PopupOverlayBase {
public:
    void ShowTextBox(const std::string& title, const std::string& text, const std::string& okCaption) const override;

private:
    Ref<SceneObject> _textBox;
    Ref<Label> _text;
    Ref<Button> _okButton;

    VRK_COMPONENT(PopupOverlayPC, PopupOverlayBase, _textBox, _text, _okButton)
};

class PopupOverlayMobile final : public PopupOverlayBase {
public:
    void ShowTextBox(const std::string& title, const std::string& text, const std::string& okCaption) const override;

    const Ref<CanvasPanel>& GetCanvasPanel() const { return _canvasPanel; }
    /// The copy is destroyed when the panel has closed.
    void ShowContentPanel() const { ShowOnly(_canvasPanel->Object()); }

private:
    Ref<CanvasPanel> _canvasPanel;

    VRK_COMPONENT(PopupOverlayMobile, PopupOverlayBase, _canvasPanel)
};

} // namespace VRK::Views
