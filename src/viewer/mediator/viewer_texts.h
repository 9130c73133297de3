#pragma once

#include "content/catalogue/content_model.h"
#include "content/localization/localization_model.h"
#include "viewer/languages/content_view_model.h"

namespace VRK::Services {

/// The viewer's rules for names and fixed texts. "Current" means in the language of the main view.
///
/// `names` is a list of records with `Culture` and `Name`, or a map from culture code to name.
class ViewerTexts {
public:
    ViewerTexts(Models::ContentModel& content, Models::ContentViewModel& view, Models::LocalizationModel& localization)
        : _content(content), _view(view), _localization(localization) {}

    std::string Culture() const { return _view.CurrentContentViewCultureCode(); }
    std::string GetSystemTranslations(std::string_view culture, std::string_view key) const {
        return _view.GetSystemTranslations(culture, key);
    }

    /// The name in that culture unless it is missing or empty, else in the fallback culture, else empty.
    template <class Names>
    std::string GetAllTranslationsForItem(const Names& names, const std::string& culture) const {
        const std::string name = NameIn(names, culture);
        return name.empty() ? NameIn(names, _localization.FallbackCultureCode) : name;
    }

    template <class Names>
    std::string GetCurrentTranslationsForItem(const Names& names) const {
        return GetAllTranslationsForItem(names, Culture());
    }

    /// The name of the part that a label is for. Empty when it has none.
    std::string PartNameOf(const Server::Assetlabel& label) const;
    /// The first label that has that name in any culture; null when none has.
    const Server::Assetlabel* GetModel3DLabelItem(int assetId, std::string_view partName) const;
    /// Empty when no label has that name.
    std::string GetTranslationsForItem(int assetId, std::string_view partName, const std::string& culture) const;
    /// The name of an asset, or a text that says that the catalogue lacks it.
    std::string GetAssociatedContentTranslation(int assetId, const std::string& culture) const;

    /// Gives every tooltip of a layer, on and below `root`, the text of its key.
    void TranslateTooltips(const SceneObject& root, int layer, const std::string& culture) const;

private:
    template <class Name>
    static std::string NameIn(const std::vector<Name>& names, const std::string& culture) {
        const auto found = std::ranges::find(names, culture, &Name::Culture);
        return found == names.end() ? "" : found->Name;
    }

    static std::string NameIn(const std::map<std::string, std::string>& names, const std::string& culture) {
        return names.contains(culture) ? names.at(culture) : "";
    }

    const Models::ContentModel& _content;
    const Models::ContentViewModel& _view;
    const Models::LocalizationModel& _localization;
};

} // namespace VRK::Services
