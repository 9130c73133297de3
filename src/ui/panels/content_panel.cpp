/*
 * Fills a menu either with copies of one template control, kept in the order made and optionally
 * findable by asset id, or with a single text.
 */
#include "ui/panels/content_panel.h"

#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "ui/texts/caption.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(ContentPanel);

Ref<Selectable> ContentPanel::CreateButton(const std::string& buttonName, int assetId) {
    // The text gives way as soon as there is a button.
    if (_textBoxTemplate) _textBoxTemplate->Object().SetActive(false);

    const Ref<SceneObject> copy = Instantiate(_template->Object(), container);
    copy->SetActive(true);
    const auto caption = copy->FindInChildren<Label>(Inactive::Include);
    caption->SetText(buttonName);
    // A repeated id keeps the caption of its first button.
    if (assetId != 0) _cachedButtonsWithId.try_emplace(assetId, caption);
    return _buttonsList.emplace_back(copy->Get<Selectable>());
}

void ContentPanel::SetTextBox(const std::string& text) const {
    SetCaptionOrHide(*_textBoxTemplate, text);
}

} // namespace VRK::Views
