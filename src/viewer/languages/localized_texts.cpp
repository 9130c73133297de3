/*
 * Two ways for a text to carry its own translations. LocalizationTextView changes only when its
 * method is called, while ContentLocalizedLabel subscribes to a shared event as soon as it is
 * given its names, and so changes together with the others.
 */
#include "viewer/languages/localized_texts.h"

#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "viewer/labels/label_data.h"

namespace VRK::Views {

namespace {

struct LanguageEvents {
    Event<std::string> ChangeLanguageAction;
};

} // namespace

VRK_REGISTER_COMPONENT(LocalizationTextView);
VRK_REGISTER_COMPONENT(ContentLocalizedLabel);

void LocalizationTextView::AddLocalization(int id, std::map<std::string, std::string> texts) {
    ID = id;
    _localizedText = std::move(texts);
}

void LocalizationTextView::SetLocalizedText(const std::string& cultureCode) const {
    // With only "en-US" stored, asking for "fr-FR" shows the "en-US" text.
    const auto text = _localizedText.find(_localizedText.contains(cultureCode) ? cultureCode : FallbackCultureCode);
    if (text == _localizedText.end()) return;

    if (const auto label = Object().Find<Label>()) label->SetText(text->second);
    if (const auto label = Object().Find<LabelData>()) label->SetText(text->second);
}

Event<std::string>& ContentLocalizedLabel::ChangeLanguageAction() {
    return Service<LanguageEvents>().ChangeLanguageAction;
}

void ContentLocalizedLabel::SetLocalNames(std::vector<Server::LocalName> names) {
    _localNames = std::move(names);
    ChangeLanguageAction().Add(this, &ContentLocalizedLabel::ChangeLanguage);
}

// There is no fallback culture here, unlike in LocalizationTextView. Having no names at all is a
// different case from lacking one culture: the text is then left untouched.
void ContentLocalizedLabel::ChangeLanguage(const std::string& cultureCode) const {
    if (_localNames.empty()) return;
    const auto name = std::ranges::find(_localNames, cultureCode, &Server::LocalName::Culture);
    const Ref<Label> label = _textLabel ? _textLabel : Object().Get<Label>();
    label->SetText(name == _localNames.end() ? "" : name->Name);
}

} // namespace VRK::Views
