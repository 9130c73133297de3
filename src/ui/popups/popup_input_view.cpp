#include "ui/popups/popup_input_view.h"

#include "platform/scene/component_type.h"
#include "ui/texts/caption.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(PopupInputView);

void PopupInputView::InitUiComponents() {
    _inputField->ValueChanged.Add(this, &PopupInputView::OnTextChanged);
    _inputField->Submitted.Add(this, &PopupInputView::Submit);
    _okButton->Clicked.Add(this, &PopupInputView::Submit);
    _cancelButton->Clicked.Add(this, &PopupInputView::Cancel);
    OnTextChanged();
}

void PopupInputView::SetCancelButtonName(const std::string& name) const {
    SetCaption(*_cancelButton, name);
}

void PopupInputView::SetOkButtonName(const std::string& name) const {
    SetCaption(*_okButton, name);
}

void PopupInputView::Submit() {
    if (_okButton->IsUsable()) Answer(true, _inputField->Text());
}

void PopupInputView::Answer(bool isSubmitted, const std::string& text) {
    // First, so that whatever the answer opens takes the keyboard after this popup has let go of it.
    HideView();
    std::exchange(OnAnswer, {})(isSubmitted, text);
}

} // namespace VRK::Views
