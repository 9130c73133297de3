/*
 * Picks the assets that a signal asks for, drops those the device cannot run, and makes a tile for
 * each of the rest. The first tiles are made at once and the others handed to `SpawnLater`, both
 * through the same `TileMaker`. When nothing is left, the reason for the empty grid is derived
 * from the signal's type.
 */
#include "home/assets/create_assets_command.h"

#include "core/constants/content_constants.h"
#include "core/constants/scene_constants.h"
#include "core/services/device_info.h"
#include "core/signals/search_signals.h"

namespace VRK::Commands {

namespace {

// Just the record's type is lowered, so the constant itself has to be in lower case.
bool IsModule(const Server::Asset& asset) {
    return ToLowerAscii(asset.Type) == AssetTypeConstants::Type_Module;
}

/// More tiles than the largest window shows at first; the rest are made in the frames after.
constexpr std::size_t FirstScreenful = 24;

/// The sky view needs sensors that a Chromebook lacks.
bool RunsOnThisDevice(const Server::Asset& asset) {
    return !IsModule(asset) || asset.Name != ModuleConstants::Module_Astronomy || !DeviceInfo::IsChromebook();
}

} // namespace

void CreateAssetsCommand::Execute(const AnySignal& signal) {
    Models::AssetList assets = AssetsFor(signal);
    // Filtering comes before the check for emptiness, so a list whose assets are all dropped
    // counts as empty.
    std::erase_if(assets, [](const auto& asset) { return !RunsOnThisDevice(*asset->Asset); });
    if (assets.empty()) _tiles.home.ShowsEmptyGrid.Set(EmptyGridOf(signal));
    for (std::size_t i = 0; i < assets.size(); ++i) {
        // Of 30 assets, 0 to 23 get their tiles here and the remaining 6 later.
        if (i < FirstScreenful) {
            _maker(*assets[i]);
        } else {
            // The maker and the asset's pointer are copied into the callback, because `assets` is
            // gone once `Execute` returns.
            _tiles.home.Tiles.SpawnLater(_tiles.home.AssetsContent,
                                         [maker = _maker, asset = assets[i]] { return maker(*asset); });
        }
    }
}

Models::EmptyGrid CreateAssetsCommand::EmptyGridOf(const AnySignal& signal) {
    using enum Models::EmptyGrid;
    if (signal.Is<ShowSearchAssetsCommandSignal>()) return NoSearchResults;
    if (signal.Is<ShowFavouritesCommandSignal>()) return NoFavourites;
    if (signal.Is<ShowRecentlyViewedCommandSignal>()) return NoRecent;
    // A category without assets has its tiles above, or its activities.
    return None;
}

// A signal of none of the three special types falls through to the selected category.
Models::AssetList CreateAssetsCommand::AssetsFor(const AnySignal& signal) const {
    Models::ContentModel& content = _tiles.content;
    if (signal.Is<ShowRecentlyViewedCommandSignal>()) return content.GetRecentAssets(_metaData.MaxRecent);
    if (const auto* search = signal.As<ShowSearchAssetsCommandSignal>()) {
        return content.GetSearchAssets(search->FoundedAssetIds);
    }

    const std::string& culture = _tiles.localization.CurrentLanguageCultureCode();
    const std::string& fallback = _tiles.localization.FallbackCultureCode;
    return signal.Is<ShowFavouritesCommandSignal>() ? content.GetFavoriteAssetsAlphabetical(culture, fallback)
                                                    : content.GetAssetsInSelectedCategory(culture, fallback);
}

// The tile comes from a pool and may have shown another asset, so its ids, title, picture, type
// and offer are all set anew.
Ref<Component> CreateAssetsCommand::TileMaker::operator()(const Models::ClientAssetModel& asset) const {
    const Server::Asset& record = *asset.Asset;
    const auto tile = tiles.home.Tiles.Spawn(pool, tiles.home.AssetsContent);
    tile->AssetId = record.Id;
    tile->GradeId = record.GradeId;
    tile->SetTitle(tiles.TitleOf(asset));
    tile->SetThumbnailUrl(record.ThumbnailUrl);
    tile->SetAssetType(icons.IconOf(record.Type));
    // Notes and feedback exclude each other: teachers get feedback, everyone else notes.
    tile->SetOffer({
        .download = !IsModule(record),
        .notes = !user.IsTeacher(),
        .feedback = user.IsTeacher(),
        .quizCount = static_cast<int>(asset.Quiz.size()),
        .puzzleCount = static_cast<int>(asset.Puzzle.size()),
    });
    // Needs `AssetId` and `GradeId` to be set already, since the states are looked up by them.
    states.ShowOn(*tile);
    return tile;
}

} // namespace VRK::Commands
