/*
 * Looks up names of assets and their labelled parts in the catalogue and puts them into a
 * language. The lookups build on the header's rule of trying the asked culture and then the
 * fallback one.
 */
#include "viewer/mediator/viewer_texts.h"

#include <fmt/format.h>

#include "ui/tooltips/tooltip_events.h"

namespace VRK::Services {

std::string ViewerTexts::PartNameOf(const Server::Assetlabel& label) const {
    return NameIn(label.labelLocal, _localization.FallbackCultureCode);
}

const Server::Assetlabel* ViewerTexts::GetModel3DLabelItem(int assetId, std::string_view partName) const {
    // Guards the unchecked dereferences below. The pointer returned refers to the catalogue's own
    // data, so callers must not keep it beyond that.
    if (!_content.HasAssetLabels(assetId)) return nullptr;
    for (const Server::Assetlabel& label : _content.GetAssetById(assetId)->File()->assetLabel) {
        if (std::ranges::count(label.labelLocal, partName, &Server::LabelLocalName::Name) > 0) return &label;
    }
    return nullptr;
}

std::string ViewerTexts::GetTranslationsForItem(int assetId, std::string_view partName,
                                                const std::string& culture) const {
    const Server::Assetlabel* label = GetModel3DLabelItem(assetId, partName);
    return label ? GetAllTranslationsForItem(label->labelLocal, culture) : "";
}

std::string ViewerTexts::GetAssociatedContentTranslation(int assetId, const std::string& culture) const {
    const auto asset = _content.GetAssetById(assetId);
    if (!asset) return fmt::format("Error. Can't find asset ID: {}", assetId);
    const std::string name = GetAllTranslationsForItem(asset->LocalizedName, culture);
    // With no name in either culture, the asset's plain name is used.
    return name.empty() ? asset->Asset->Name : name;
}

void ViewerTexts::TranslateTooltips(const SceneObject& root, int layer, const std::string& culture) const {
    // Includes inactive tooltips, so that those shown later are already translated.
    for (const auto& tooltip : root.FindAllInChildren<Views::TooltipEvents>(Inactive::Include)) {
        if (tooltip->Object().Layer() == layer) tooltip->Translate(culture);
    }
}

} // namespace VRK::Services
