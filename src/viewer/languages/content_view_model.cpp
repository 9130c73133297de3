/*
 * Resolves the culture of a render layer and keeps the registered texts in it. A lookup falls from
 * the layer's own culture to the main view's, and from there to the interface's. Adding a text
 * translates it at once, and setting a layer's language translates all of them again before the
 * event tells listeners. The lists hold references to objects that may be destroyed meanwhile, so
 * dead entries are dropped before each such pass.
 */
#include "viewer/languages/content_view_model.h"

#include "platform/scene/runtime.h"
#include "ui/tooltips/tooltip_events.h"
#include "viewer/labels/label_data.h"

namespace VRK::Models {

namespace {

struct LanguageEvents {
    Event<int, std::string> layerChanged;
};

} // namespace

Event<int, std::string>& ContentViewModel::OnChangeLayerLanguage() {
    return Service<LanguageEvents>().layerChanged;
}

std::string ContentViewModel::CurrentContentViewCultureCode() const {
    return _cultureCode.empty() ? _localization.CurrentLanguageCultureCode() : _cultureCode;
}

// Changes only what later lookups return: no registered text is translated here and the event is
// not raised.
void ContentViewModel::UpdateCurrentLanguage() {
    _cultureCode = _localization.CurrentLanguageCultureCode();
    _cultureCodeOnLayer.clear();
}

// With "de-DE" for the main view and "fr-FR" set on layer 8 alone, layer 8 gives "fr-FR" and layer
// 9 gives "de-DE".
std::string ContentViewModel::GetLanguageOnLayer(int layer) const {
    return _cultureCodeOnLayer.contains(layer) ? _cultureCodeOnLayer.at(layer) : CurrentContentViewCultureCode();
}

void ContentViewModel::SetLanguageOnLayer(int layer, std::string cultureCode, bool isMainLanguage) {
    if (isMainLanguage) _cultureCode = cultureCode;
    // Stored before the texts are translated, since each Translate looks its culture up again
    // through GetLanguageOnLayer.
    _cultureCodeOnLayer[layer] = cultureCode;

    // The loops below dereference each entry without a check, so those whose text or tooltip is
    // gone have to leave first.
    std::erase(_tooltips, nullptr);
    std::erase_if(_systemTexts, [](const SystemText& entry) { return !entry.text; });
    std::erase_if(_labelTexts, [](const LabelText& entry) { return !entry.text; });
    for (const auto& tooltip : _tooltips) Translate(*tooltip);
    for (const SystemText& entry : _systemTexts) Translate(entry);
    for (const LabelText& entry : _labelTexts) Translate(entry);

    OnChangeLayerLanguage().Fire(layer, cultureCode);
}

std::string ContentViewModel::GetCurrentSystemTranslations(std::string_view key) const {
    return GetSystemTranslations(CurrentContentViewCultureCode(), key);
}

std::string ContentViewModel::GetSystemTranslations(std::string_view cultureCode, std::string_view key) const {
    return _localization.GetSystemTranslations(cultureCode, key);
}

void ContentViewModel::AddLabelTextToTranslator(LabelText entry) {
    Translate(_labelTexts.emplace_back(std::move(entry)));
}

void ContentViewModel::AddSystemTextToTranslator(std::string key, Ref<Label> text) {
    Translate(_systemTexts.emplace_back(SystemText{std::move(key), std::move(text)}));
}

void ContentViewModel::AddTooltipToTranslator(Ref<Views::TooltipEvents> tooltip) {
    Translate(*_tooltips.emplace_back(std::move(tooltip)));
}

// The layer of the text decides the culture for the 3D label too, so both show the same name. An
// asset without labels, or an unknown label id, leaves them as they are.
void ContentViewModel::Translate(const LabelText& entry) const {
    if (!_content.HasAssetLabels(entry.assetId)) return;
    const auto file = _content.GetAssetById(entry.assetId)->File();
    const auto record = std::ranges::find(file->assetLabel, entry.labelId, &Server::Assetlabel::labelId);
    if (record == file->assetLabel.end()) return;

    // Tries the layer's culture first and the fallback second, stopping at the first that has a
    // name. With neither, the old text stays.
    for (const std::string& culture :
         {GetLanguageOnLayer(entry.text->Object().Layer()), _localization.FallbackCultureCode}) {
        const auto name = std::ranges::find(record->labelLocal, culture, &Server::LabelLocalName::Culture);
        if (name == record->labelLocal.end()) continue;
        entry.text->SetText(name->Name);
        if (entry.label) entry.label->SetText(name->Name);
        return;
    }
}

void ContentViewModel::Translate(const SystemText& entry) const {
    entry.text->SetText(GetSystemTranslations(GetLanguageOnLayer(entry.text->Object().Layer()), entry.key));
}

void ContentViewModel::Translate(Views::TooltipEvents& tooltip) const {
    tooltip.Translate(GetLanguageOnLayer(tooltip.Object().Layer()));
}

} // namespace VRK::Models
