#pragma once

#include "platform/ui/controls/button.h"
#include "platform/ui/text/input_field.h"
#include "ui/popups/animated_popup.h"

namespace VRK::Views {

/// Asks for one line of text, which may not be empty.
class PopupInputView final : public AnimatedPopup {
public:
    using Factory = ViewFactory<PopupInputView>;

    void InitUiComponents() override;

    void SetPanelName(const std::string& title) const { _title->SetText(title); }
    void SetInputFieldPlaceholderTitle(const std::string& text) const { _inputField->Placeholder()->SetText(text); }
    void SetCancelButtonName(const std::string& name) const;
    void SetOkButtonName(const std::string& name) const;

    /// Gets whether a text was submitted, and the text, as the popup begins to close.
    Callback<bool, const std::string&> OnAnswer;

private:
    void OnShown() override { _inputField->Focus(); }
    void OnTextChanged() const { _okButton->SetInteractable(!_inputField->Text().empty()); }
    void Submit();
    void Cancel() { Answer(false, ""); }
    void Answer(bool isSubmitted, const std::string& text);

    Ref<Label> _title;
    Ref<InputField> _inputField;
    Ref<Button> _cancelButton;
    Ref<Button> _okButton;

    VRK_COMPONENT(PopupInputView, AnimatedPopup, _title, _inputField, _cancelButton, _okButton)
};

} // namespace VRK::Views
