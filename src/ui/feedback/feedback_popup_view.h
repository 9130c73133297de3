#pragma once

#include "core/screens/view_base.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/text/input_field.h"

namespace VRK::Views {

/// Where a remark about an asset is written on the PC's home screen. It shows one of its three panels at a time.
class FeedbackPopupView final : public ViewBase {
public:
    using Factory = ViewFactory<FeedbackPopupView>;

    void InitUiComponents() override;

    void ShowPopup(bool isShown) const;
    /// With the message as it was left.
    void ShowMainFeedbackPanel() const;
    void ShowSendingFeedbackPanel() const { ShowOnly(_sendingPanel); }
    void ShowSentFeedbackPanel() const;

    void SetTitle(const std::string& title) const { _feedbackTitle->SetText(title); }
    void ClearFeedbackInput() const;

private:
    void ShowOnly(const Ref<SceneObject>& shown) const;
    void SetSendButtonStatus() const;
    void OnSendClick() const;

    Ref<SceneObject> _mainPanel;
    Ref<SceneObject> _sendingPanel;
    Ref<SceneObject> _sentPanel;
    Ref<Label> _feedbackTitle;
    Ref<InputField> _feedbackMessage;
    Ref<Button> _sendButton;
    Ref<Button> _cancelButton;
    Ref<Button> _sendingCancelButton;
    Ref<Button> _sentOkButton;

    VRK_COMPONENT(FeedbackPopupView, ViewBase, _mainPanel, _sendingPanel, _sentPanel, _feedbackTitle, _feedbackMessage,
                  _sendButton, _cancelButton, _sendingCancelButton, _sentOkButton)
};

} // namespace VRK::Views
