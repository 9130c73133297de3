/*
 * Writes the translation of a key into a label whenever the key is set, the language changes or
 * the object is enabled.
 */
#include "ui/texts/localized_text.h"

#include "content/localization/localization_model.h"
#include "platform/scene/component_type.h"
#include "platform/ui/text/label.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(LocalizedText, "localized");

void LocalizedText::Inject(Models::LocalizationModel& localization) {
    _localization = &localization;
    localization.OnLanguageChanged.Add(this, &LocalizedText::Translate);
}

void LocalizedText::SetKey(std::string key) {
    _key = std::move(key);
    Translate();
}

void LocalizedText::Translate() const {
    // A change that arrives while disabled is skipped, since OnEnabled translates again in the
    // language that is then current.
    if (_key.empty() || !_localization || !IsActiveAndEnabled()) return;
    Object().FindInChildren<Label>(Inactive::Include)->SetText(_localization->GetCurrentSystemTranslations(_key));
}

} // namespace VRK::Views
