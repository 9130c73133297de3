#pragma once

#include "content/catalogue/category_path.h"
#include "content/server/records/asset_detail.h"
#include "content/server/records/catalogue.h"

namespace VRK::Models {

using ActivityItems = std::vector<std::shared_ptr<Server::ActivityItem>>;

/// One asset as the client sees it. The index has one entry for each id, which every category that lists the asset
/// shares; a favourite or a recent item is an entry of its own, for one grade.
struct ClientAssetModel {
    /// Culture code to name.
    std::map<std::string, std::string> LocalizedName;
    /// Null in the entry that stands for a selected multi-asset activity.
    std::shared_ptr<Server::Asset> Asset;
    /// Null until the details have been fetched.
    std::shared_ptr<Server::AssetDetail> AssetDetail;
    ActivityItems Puzzle;
    ActivityItems Quiz;
    std::shared_ptr<Server::ActivityItem> Classification;

    bool IsAddedToFavorites = false;
    bool IsRecentlyViewed = false;
    bool HasLessonMode = false;

    bool IsQuizSelected = false;
    bool IsPuzzleSelected = false;
    bool IsMultipleQuizSelected = false;
    bool IsMultiplePuzzleSelected = false;
    bool IsClassificationSelected = false;
    int SelectedQuizItemId = 0;
    int SelectedPuzzleItemId = 0;

    /// One path for each place where the asset is listed.
    std::vector<CategoryPath> Categories;

    /// The name in one culture, else in the other, else the server's raw name.
    const std::string& NameIn(const std::string& culture, const std::string& fallbackCulture) const;
    /// The file that this client uses, with its labels and layers. Null until the details have been fetched.
    std::shared_ptr<Server::AssetFile> File() const {
        return AssetDetail ? AssetDetail->AssetContentPlatform : nullptr;
    }
    /// Takes the details from the server's reply. False, and no change, when that holds none with a file.
    bool ReadDetails(std::string_view reply);
    /// The multiple quiz, multiple puzzle or classification that is selected; null when none is.
    std::shared_ptr<Server::ActivityItem> SelectedMultipleActivity() const;
    /// Clears all five selection flags.
    void DeselectActivities();

    bool IsEqualsIds(int assetId, int gradeId) const;
    bool IsEqualsIds(const ClientAssetModel& other) const;
    /// A new entry for the asset under a grade, with an `Asset` record of its own, no details and nothing selected.
    std::shared_ptr<ClientAssetModel> Clone(int gradeId) const;
};

using AssetList = std::vector<std::shared_ptr<ClientAssetModel>>;

} // namespace VRK::Models
