#pragma once

#include "core/screens/view_base.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/text/input_field.h"

namespace VRK::Views {

/// The viewer's feedback toggle, and the panels for writing, sending and being thanked.
class ModuleFeedbackView final : public ViewBase {
public:
    void InitUiComponents() override;

    bool IsOpen() const { return _toggle->IsOn(); }
    void WithholdFeedback() const { _toggle->Object().SetActive(false); }
    /// Either of these ends the wait for the server.
    void ShowMainFeedbackPanel(bool isShown) const;
    void ShowSentFeedbackPanel(bool isShown) const;
    /// Empties the message, and switches the toggle off.
    void CloseFeedbackWindow() const;

private:
    void OnToggled(bool isOn) const;
    void Send() const;

    Ref<Toggle> _toggle;
    Ref<SceneObject> _mainPanel;
    Ref<SceneObject> _sendingPanel;
    Ref<SceneObject> _sentPanel;
    Ref<InputField> _message;

    VRK_COMPONENT(ModuleFeedbackView, ViewBase)
};

} // namespace VRK::Views
