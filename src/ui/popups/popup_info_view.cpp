/*
 * Wires the buttons of a text popup and names its controls. OK only starts the closing; the
 * callback with the state of the check box follows from OnHidden once the animation has ended,
 * whereas Help calls back at once.
 */
#include "ui/popups/popup_info_view.h"

#include "platform/scene/component_type.h"
#include "ui/texts/caption.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(PopupInfoView);

void PopupInfoView::InitUiComponents() {
    _okButton->Clicked.Add(this, &PopupInfoView::HideView);
    _helpButton->Clicked.Add(this, &PopupInfoView::OnHelpClick);
}

void PopupInfoView::SetToggleName(const std::string& name) const {
    SetCaptionOrHide(*_toggle, name);
}

void PopupInfoView::SetOkButtonName(const std::string& name) const {
    SetCaptionOrHide(*_okButton, name);
}

void PopupInfoView::SetHelpButtonName(const std::string& name) const {
    SetCaptionOrHide(*_helpButton, name);
}

} // namespace VRK::Views
