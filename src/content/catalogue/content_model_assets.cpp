/*
 * Answers the questions about assets, descriptions and activities from the index, the selected
 * category and the current path. Single quizzes and puzzles are read from the assets of
 * `_category`, while multi-asset activities are matched by their paths against `_path`. Selecting
 * an activity node replaces the first but not the second. Lists are returned as copies, but their
 * entries are the shared ones, so a change to an entry shows everywhere.
 */
#include <set>

#include "content/catalogue/content_model.h"
#include "platform/text/unicode.h"

namespace VRK::Models {

namespace {

// Takes the list by value, so the caller's own list keeps its order.
AssetList SortedByName(AssetList assets, const std::string& culture, const std::string& fallbackCulture) {
    SortByName(assets,
               [&](const auto& asset) -> const std::string& { return asset->NameIn(culture, fallbackCulture); });
    return assets;
}

bool HasAny(const std::shared_ptr<ICategory>& category, ActivityItems ClientAssetModel::*kind) {
    return category &&
           std::ranges::any_of(category->AllAssets, [kind](const auto& asset) { return !((*asset).*kind).empty(); });
}

// Reduces the assets to one for each displayed name: the first in `AllAssets` wins, whether the
// other is a second listing of the same asset or another asset with an equal name. The result can
// therefore differ between languages.
AssetList OnePerName(const std::shared_ptr<ICategory>& category, ActivityItems ClientAssetModel::*kind,
                     const std::string& culture, const std::string& fallbackCulture) {
    if (!category) return {};
    AssetList assets;
    // The views point into names that the entries own, which works because `NameIn` returns a
    // reference; a returned copy would leave them dangling.
    std::set<std::string_view> names;
    for (const auto& asset : category->AllAssets) {
        // Has to come before the name is recorded. Otherwise an asset without a quiz would take
        // the name and hide a later one that has the quiz.
        if (((*asset).*kind).empty()) continue;
        if (names.insert(asset->NameIn(culture, fallbackCulture)).second) assets.push_back(asset);
    }
    return SortedByName(std::move(assets), culture, fallbackCulture);
}

std::shared_ptr<ClientActivityModel> FindByItemId(const ActivityList& activities, int itemId) {
    const auto found =
        std::ranges::find(activities, itemId, [](const auto& node) { return node->ActivityItem->itemId; });
    return found == activities.end() ? nullptr : *found;
}

} // namespace

std::shared_ptr<ClientAssetModel> ContentModel::GetAssetById(int assetId) const {
    const auto found = _allAssets.find(assetId);
    return found == _allAssets.end() ? nullptr : found->second;
}

// An id that is given twice yields its entry twice.
AssetList ContentModel::GetAssetsByIds(std::span<const int> assetIds) const {
    AssetList assets;
    for (const int id : assetIds) {
        if (auto asset = GetAssetById(id)) assets.push_back(std::move(asset));
    }
    return assets;
}

AssetList ContentModel::GetSearchAssetsByType(std::span<const int> foundedIds,
                                              const std::vector<std::string_view>& assetTypes) const {
    const AssetList found = GetSearchAssets(foundedIds);
    AssetList assets;
    // The outer loop runs over the types, so their order leads and the search order holds within
    // each. For the types "model", "video" and the found assets A (Video), B (Model), C (Video)
    // the result is B, A, C. Assets of other types drop out.
    for (const std::string_view type : assetTypes) {
        std::ranges::copy_if(found, std::back_inserter(assets),
                             [type](const auto& asset) { return ToLowerAscii(asset->Asset->Type) == type; });
    }
    return assets;
}

std::map<std::string, std::string> ContentModel::GetAssetLocalizedName(int assetId) const {
    const auto asset = GetAssetById(assetId);
    if (!asset) return {};
    return asset->LocalizedName;
}

AssetList ContentModel::GetAssetsInSelectedCategory(const std::string& currentLanguage,
                                                    const std::string& fallbackLanguage) {
    if (!_category) return {};
    if (_grade) {
        // These entries are shared between categories, so the grade of the latest call stays in
        // them until another call overwrites it. Without a selected grade the old value remains.
        for (const auto& asset : _category->AssetsInCategory) asset->Asset->GradeId = _grade->Id;
    }
    return SortedByName(_category->AssetsInCategory, currentLanguage, fallbackLanguage);
}

AssetList ContentModel::GetFavoriteAssetsAlphabetical(const std::string& currentLanguage,
                                                      const std::string& fallbackLanguage) const {
    return SortedByName(FavoriteAssets, currentLanguage, fallbackLanguage);
}

AssetList ContentModel::GetRecentAssets(int maxNumber) const {
    // From the back, so that of two views in the same millisecond the later comes first.
    AssetList assets(RecentAssets.rbegin(), RecentAssets.rend());
    // Must be stable, or the reversed order of equal dates would be lost. Entries A, B, C with
    // dates 100, 200, 200 come out as C, B, A.
    std::ranges::stable_sort(assets, std::greater(), [](const auto& asset) { return asset->Asset->RecentDate; });
    // The clamp keeps `resize` from adding null entries: with three assets, 10 gives 3 and -1
    // gives 0.
    assets.resize(std::clamp<std::ptrdiff_t>(maxNumber, 0, std::ssize(assets)));
    return assets;
}

// Counts flagged entries of the index, which has one for each id. An asset that is recent under
// two grades counts once here but has two entries in `RecentAssets`.
int ContentModel::GetRecentAssetsCount() const {
    return static_cast<int>(
        std::ranges::count_if(_allAssets, [](const auto& entry) { return entry.second->IsRecentlyViewed; }));
}

bool ContentModel::HasAssetLabels(int assetId) const {
    const auto asset = GetAssetById(assetId);
    return asset && asset->File() && !asset->File()->assetLabel.empty();
}

bool ContentModel::HasBackground(int assetId) const {
    const auto asset = GetAssetById(assetId);
    return asset && asset->File() && !asset->File()->BackgroundUrl.empty();
}

ContentModel::Descriptions ContentModel::GetAssetLocalDesc(int gradeId, int assetId,
                                                           bool returnOnlyStudentDescription) const {
    const DescriptionTable& table = returnOnlyStudentDescription ? AllAssetLocalStudentDesc : AllAssetLocalDesc;
    // An entry with an empty list counts as found, so it is returned without falling back to the
    // asset's own descriptions.
    if (const auto found = table.find({gradeId, assetId}); found != table.end()) return found->second;
    const auto asset = GetAssetById(assetId);
    return asset ? asset->Asset->LocalizedDescription : Descriptions{};
}

// Without a selected grade the look-up uses grade id -1.
ContentModel::Descriptions ContentModel::GetCurrentAssetLocalDesc(int assetId,
                                                                  bool returnOnlyStudentDescription) const {
    return GetAssetLocalDesc(SelectedGradeId(), assetId, returnOnlyStudentDescription);
}

// The culture must match exactly; no fallback language is tried. The descriptions come from
// `GetAssetLocalDesc`, so its fallback can make this true for a grade that has none of its own.
bool ContentModel::HasDescription(int assetId, std::string_view cultureCode, bool isOnlyStudentDescription,
                                  int gradeId) const {
    return std::ranges::any_of(
        GetAssetLocalDesc(gradeId < 0 ? SelectedGradeId() : gradeId, assetId, isOnlyStudentDescription),
        [cultureCode](const auto& description) { return description.Culture == cultureCode; });
}

// Also false for a category without any assets.
bool ContentModel::HasCategoryOnlyOwnAssets() const {
    return _category && !_category->AssetsInCategory.empty() && _category->AssetsInChildren.empty();
}

bool ContentModel::HasCategoryAnyQuiz() const {
    return HasAny(_category, &ClientAssetModel::Quiz);
}

bool ContentModel::HasCategoryAnyPuzzle() const {
    return HasAny(_category, &ClientAssetModel::Puzzle);
}

// Can be true with no category selected, since the last three checks depend on the path, which
// outlasts the selection.
bool ContentModel::HasCategoryAnyActivity() const {
    return HasCategoryAnyQuiz() || HasCategoryAnyPuzzle() || HasCategoryAnyMultipleQuiz() ||
           HasCategoryAnyMultiplePuzzle() || HasCategoryAnyClassifications();
}

AssetList ContentModel::GetQuizzesInCurrentCategory(const std::string& currentLanguage,
                                                    const std::string& fallbackLanguage) const {
    return OnePerName(_category, &ClientAssetModel::Quiz, currentLanguage, fallbackLanguage);
}

AssetList ContentModel::GetPuzzlesInCurrentCategory(const std::string& currentLanguage,
                                                    const std::string& fallbackLanguage) const {
    return OnePerName(_category, &ClientAssetModel::Puzzle, currentLanguage, fallbackLanguage);
}

ActivityList ContentModel::GetMultipleActivityInCurrentCategory(const ActivityList& activities) const {
    ActivityList listed;
    std::ranges::copy_if(activities, std::back_inserter(listed), [this](const auto& activity) {
        // One matching path is enough, so an activity with several is listed once. The path
        // 3/12/40/0 takes in an activity at 3/12/40/7, but not one at 3/12/41/0 or one listed at
        // the subject itself, 3/12/0/0. The order of `activities` is kept.
        return std::ranges::any_of(activity->DirectPathToActivity, [&](const auto& path) { return _path.Holds(path); });
    });
    return listed;
}

ActivityList ContentModel::GetMultipleQuizInCurrentCategory() const {
    return GetMultipleActivityInCurrentCategory(MultipleQuiz);
}

ActivityList ContentModel::GetMultiplePuzzleInCurrentCategory() const {
    return GetMultipleActivityInCurrentCategory(MultiplePuzzle);
}

ActivityList ContentModel::GetClassificationsInCurrentCategory() const {
    return GetMultipleActivityInCurrentCategory(Classifications);
}

std::shared_ptr<ClientActivityModel> ContentModel::GetMultipleQuizById(int itemId) const {
    return FindByItemId(MultipleQuiz, itemId);
}

std::shared_ptr<ClientActivityModel> ContentModel::GetMultiplePuzzleById(int itemId) const {
    return FindByItemId(MultiplePuzzle, itemId);
}

std::shared_ptr<ClientActivityModel> ContentModel::GetClassificationById(int itemId) const {
    return FindByItemId(Classifications, itemId);
}

} // namespace VRK::Models
