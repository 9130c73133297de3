/*
 * Names one catalogue entry, takes in its fetched details, reports its selected activity and
 * copies it for another grade. Categories share an entry, so details and flags set on it show
 * wherever the asset is listed. `Clone` gives an entry whose grade can differ.
 */
#include "content/catalogue/client_asset_model.h"

#include "content/server/reply.h"

namespace VRK::Models {

// An empty translation counts as found and is returned as it is. The reference points into this
// entry, so it must not outlive it.
const std::string& ClientAssetModel::NameIn(const std::string& culture, const std::string& fallbackCulture) const {
    auto name = LocalizedName.find(culture);
    if (name == LocalizedName.end()) name = LocalizedName.find(fallbackCulture);
    return name == LocalizedName.end() ? Asset->Name : name->second;
}

bool ClientAssetModel::ReadDetails(std::string_view reply) {
    const auto details = Server::ReadReply<std::vector<std::shared_ptr<Server::AssetDetail>>>(reply);
    // Checked before anything is assigned, so that a bad reply leaves earlier details in place.
    if (!details || details->empty() || details->front()->AssetContents.empty()) return false;
    AssetDetail = details->front();
    AssetDetail->AssetContentPlatform = AssetDetail->AssetContents.front();
    return true;
}

std::shared_ptr<Server::ActivityItem> ClientAssetModel::SelectedMultipleActivity() const {
    // A flag whose list is empty does not end the search; the next kind is tried.
    if (IsMultipleQuizSelected && !Quiz.empty()) return Quiz.front();
    if (IsMultiplePuzzleSelected && !Puzzle.empty()) return Puzzle.front();
    return IsClassificationSelected ? Classification : nullptr;
}

void ClientAssetModel::DeselectActivities() {
    IsQuizSelected = IsPuzzleSelected = false;
    IsMultipleQuizSelected = IsMultiplePuzzleSelected = IsClassificationSelected = false;
}

bool ClientAssetModel::IsEqualsIds(int assetId, int gradeId) const {
    return Asset && Asset->Id == assetId && Asset->GradeId == gradeId;
}

// An entry without an `Asset` equals nothing, not even itself.
bool ClientAssetModel::IsEqualsIds(const ClientAssetModel& other) const {
    return other.Asset && IsEqualsIds(other.Asset->Id, other.Asset->GradeId);
}

std::shared_ptr<ClientAssetModel> ClientAssetModel::Clone(int gradeId) const {
    auto copy = std::make_shared<ClientAssetModel>(ClientAssetModel{
        .LocalizedName = LocalizedName,
        .Asset = std::make_shared<Server::Asset>(*Asset),
        .Puzzle = Puzzle,
        .Quiz = Quiz,
        .IsAddedToFavorites = IsAddedToFavorites,
        .IsRecentlyViewed = IsRecentlyViewed,
        .HasLessonMode = HasLessonMode,
        .Categories = Categories,
    });
    // Written to the copied record; the shared one would change the grade for every category that
    // lists the asset.
    copy->Asset->GradeId = gradeId;
    return copy;
}

} // namespace VRK::Models
