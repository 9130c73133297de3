#pragma once

#include "platform/ui/controls/toggle.h"
#include "platform/ui/text/label.h"
#include "ui/popups/animated_popup.h"

namespace VRK::Views {

/// A text to read, with a check box, an OK and a Help button. An empty name hides its control.
class PopupInfoView final : public AnimatedPopup {
public:
    using Factory = ViewFactory<PopupInfoView>;

    void InitUiComponents() override;

    void SetInfoText(const std::string& text) const { _infoText->SetText(text); }
    void SetToggleName(const std::string& name) const;
    void SetOkButtonName(const std::string& name) const;
    void SetHelpButtonName(const std::string& name) const;
    void SetOkButtonInteractable(bool isInteractable) const { _okButton->SetInteractable(isInteractable); }

    bool GetToggleValue() const { return _toggle->IsOn(); }
    Event<bool>& ToggleChanged() const { return _toggle->ValueChanged; }

    /// Gets the state of the check box, when the popup has gone.
    Callback<bool> OkCallback;
    /// Called at most once. The popup stays.
    Callback<> HelpCallback;

private:
    void OnShown() override { _okButton->Select(); }
    void OnHidden() override { OkCallback(GetToggleValue()); }
    void OnHelpClick() { std::exchange(HelpCallback, {})(); }

    Ref<Label> _infoText;
    Ref<Toggle> _toggle;
    Ref<Button> _okButton;
    Ref<Button> _helpButton;

    VRK_COMPONENT(PopupInfoView, AnimatedPopup, _infoText, _toggle, _okButton, _helpButton)
};

} // namespace VRK::Views
