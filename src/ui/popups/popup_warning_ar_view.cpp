#include "ui/popups/popup_warning_ar_view.h"

#include "platform/render/texture.h"
#include "platform/scene/component_type.h"
#include "ui/texts/caption.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(PopupWarningARView);

void PopupWarningARView::SetOkButtonName(const std::string& name) const {
    SetCaptionOrHide(*_okButton, name);
}

void PopupWarningARView::SetWarningSprite(std::shared_ptr<Texture> picture) const {
    _warningImage->SetTexture(std::move(picture));
    _warningImage->Object().SetActive(true);
    _standIn->SetActive(false);
}

} // namespace VRK::Views
