#pragma once

#include "content/catalogue/client_asset_model.h"
#include "content/localization/localization_model.h"
#include "content/server/records/activities.h"

namespace VRK::Views {

/// In the current culture, else in the fallback culture. Failing both, an activity of one model takes any name that it
/// has; else the title says that there is no translation.
inline std::string TitleOf(const Server::ActivityItem& item, const Models::LocalizationModel& localization) {
    const auto& names = item.activityLocal;
    const bool hasName = std::ranges::any_of(names, [&](const Server::LocalName& name) {
        return name.Culture == localization.CurrentLanguageCultureCode() ||
               name.Culture == localization.FallbackCultureCode;
    });
    if (hasName || names.empty()) return localization.NameOf(names, item.itemName);
    return item.isModelSpecific ? names.front().Name : "NO TRANSLATION";
}

/// In the current culture, else in the fallback culture, else in any. Without names, the server's name says that there
/// is no translation.
inline std::string AssetTitleOf(const Models::ClientAssetModel& asset, const Models::LocalizationModel& localization) {
    const auto& names = asset.LocalizedName;
    if (names.empty()) return asset.Asset->Name + " NO TRANSLATION";
    for (const std::string& culture : {localization.CurrentLanguageCultureCode(), localization.FallbackCultureCode}) {
        if (const auto name = names.find(culture); name != names.end()) return name->second;
    }
    return names.begin()->second;
}

} // namespace VRK::Views
