#pragma once

#include <span>
#include <unordered_map>

#include "content/catalogue/categories.h"
#include "platform/base/event.h"
#include "platform/di/signal.h"

namespace VRK::Models {

/// The catalogue, and what the user has chosen in it. A look-up that finds nothing gives null or an empty list.
class ContentModel {
public:
    using Descriptions = std::vector<Server::AssetLocalDesc>;
    /// By grade id and asset id.
    using DescriptionTable = std::map<std::pair<int, int>, Descriptions>;

    /// All that one catalogue reply yields.
    struct ContentModelStruct {
        AssetList RecentAssets;
        AssetList FavoriteAssets;
        ActivityList MultipleQuizzes;
        ActivityList MultiplePuzzles;
        ActivityList Classifications;
        std::vector<std::shared_ptr<ClientGradeModel>> Grades;
        std::unordered_map<int, std::shared_ptr<ClientAssetModel>> AllAssets;
        DescriptionTable AllAssetLocalDesc;
        DescriptionTable AllAssetLocalStudentDesc;
    };

    /// Takes over a new catalogue and raises `OnContentModelChanged`. The selection stays.
    void UpdateMainContent(ContentModelStruct content);
    void NotifyUpdated() const { OnContentModelChanged.Fire(); }
    /// Forgets the catalogue, the selection and the kept action, silently.
    void Reset();

    // The selection. A setter raises its level's event when it selects another node, and is silent for null.

    /// The subject, topic, subtopic or activity that was selected last.
    std::shared_ptr<ICategory> SelectedCategory() const { return _category; }
    std::shared_ptr<ClientGradeModel> SelectedGrade() const { return _grade; }
    std::shared_ptr<ClientSubjectModel> SelectedSubject() const { return _subject; }
    std::shared_ptr<ClientTopicModel> SelectedTopic() const { return _topic; }
    std::shared_ptr<ClientSubtopicModel> SelectedSubtopic() const { return _subtopic; }
    std::shared_ptr<ClientActivityModel> SelectedActivity() const { return _activity; }
    /// The asset that is being opened.
    std::shared_ptr<ClientAssetModel> SelectedAsset() const { return _asset; }
    /// Of the subject, topic or subtopic that was selected last. It outlasts the selection.
    const CategoryPath& CurrentCategoryPath() const { return _path; }
    bool IsCategoryWithHeadersActive() const { return _isCategoryWithHeadersActive; }

    void SetSelectedGrade(std::shared_ptr<ClientGradeModel> grade);
    void SetSelectedSubject(std::shared_ptr<ClientSubjectModel> subject);
    void SetSelectedTopic(std::shared_ptr<ClientTopicModel> topic);
    void SetSelectedSubtopic(std::shared_ptr<ClientSubtopicModel> subtopic);
    /// Ignores null, and leaves the path as it is.
    void SetSelectedActivity(std::shared_ptr<ClientActivityModel> activity);
    /// Ignores null. Clears the asset's `IsQuizSelected` and `IsPuzzleSelected`, so set either afterwards.
    void SetSelectedAsset(std::shared_ptr<ClientAssetModel> asset);
    void SetCategoryWithHeadersActive(bool isActive);
    void ForceUpdateChosenActivity() const { OnChosenActivityChanged.Fire(); }
    void UpdateCategoryPath();
    /// Silently. The path stays.
    void ClearSelectedCategories();

    // The tree. Lists are sorted by the server's raw names; each level is searched in the selected node above it.

    std::vector<std::shared_ptr<ClientGradeModel>> GetGrades() const;
    std::vector<std::shared_ptr<ClientSubjectModel>> GetSubjects(const ClientGradeModel& grade) const;
    std::vector<std::shared_ptr<ClientSubjectModel>> GetAllSubjects() const;
    std::vector<std::shared_ptr<ClientTopicModel>> GetTopics() const;
    std::vector<std::shared_ptr<ClientSubtopicModel>> GetSubtopics() const;
    std::shared_ptr<ClientGradeModel> GetGradeById(int gradeId) const;
    std::shared_ptr<ClientSubjectModel> GetSubjectById(int subjectId) const;
    std::shared_ptr<ClientTopicModel> GetTopicById(int topicId) const;
    std::shared_ptr<ClientSubtopicModel> GetSubtopicById(int subtopicId) const;
    /// In whichever grade has it first.
    std::shared_ptr<ClientSubjectModel> GetClientSubjectById(int subjectId) const;

    // Assets.

    std::shared_ptr<ClientAssetModel> GetAssetById(int assetId) const;
    bool HasAssetById(int assetId) const { return _allAssets.contains(assetId); }
    /// In the order given, without the ids that the catalogue lacks.
    AssetList GetAssetsByIds(std::span<const int> assetIds) const;
    AssetList GetSearchAssets(std::span<const int> foundedIds) const { return GetAssetsByIds(foundedIds); }
    /// Type by type; the types are given in lower case.
    AssetList GetSearchAssetsByType(std::span<const int> foundedIds,
                                    const std::vector<std::string_view>& assetTypes) const;
    std::map<std::string, std::string> GetAssetLocalizedName(int assetId) const;
    /// Sorted by name. Writes the selected grade into each `Asset->GradeId`, for the tiles that are built from it.
    AssetList GetAssetsInSelectedCategory(const std::string& currentLanguage, const std::string& fallbackLanguage);
    AssetList GetFavoriteAssetsAlphabetical(const std::string& currentLanguage,
                                            const std::string& fallbackLanguage) const;
    /// The newest first.
    AssetList GetRecentAssets(int maxNumber) const;
    int GetRecentAssetsCount() const;
    /// These two are false until the asset's details have been fetched.
    bool HasAssetLabels(int assetId) const;
    bool HasBackground(int assetId) const;

    /// The descriptions of an asset as a grade lists it; where that has none, the teacher's of its first listing.
    Descriptions GetAssetLocalDesc(int gradeId, int assetId, bool returnOnlyStudentDescription) const;
    Descriptions GetCurrentAssetLocalDesc(int assetId, bool returnOnlyStudentDescription) const;
    /// A negative grade id means the selected grade.
    bool HasDescription(int assetId, std::string_view cultureCode, bool isOnlyStudentDescription,
                        int gradeId = -1) const;

    // Activities. Single ones are found through the selected category, multi-asset ones through the current path.

    bool HasCategoryOnlyOwnAssets() const;
    bool HasCategoryAnyQuiz() const;
    bool HasCategoryAnyPuzzle() const;
    bool HasCategoryAnyMultipleQuiz() const { return !GetMultipleQuizInCurrentCategory().empty(); }
    bool HasCategoryAnyMultiplePuzzle() const { return !GetMultiplePuzzleInCurrentCategory().empty(); }
    bool HasCategoryAnyClassifications() const { return !GetClassificationsInCurrentCategory().empty(); }
    bool HasCategoryAnyActivity() const;
    /// These two give the assets that have such an activity: one for each name, sorted by it.
    AssetList GetQuizzesInCurrentCategory(const std::string& currentLanguage,
                                          const std::string& fallbackLanguage) const;
    AssetList GetPuzzlesInCurrentCategory(const std::string& currentLanguage,
                                          const std::string& fallbackLanguage) const;
    ActivityList GetMultipleActivityInCurrentCategory(const ActivityList& activities) const;
    ActivityList GetMultipleQuizInCurrentCategory() const;
    ActivityList GetMultiplePuzzleInCurrentCategory() const;
    ActivityList GetClassificationsInCurrentCategory() const;
    std::shared_ptr<ClientActivityModel> GetMultipleQuizById(int itemId) const;
    std::shared_ptr<ClientActivityModel> GetMultiplePuzzleById(int itemId) const;
    std::shared_ptr<ClientActivityModel> GetClassificationById(int itemId) const;

    Event<> OnContentModelChanged;
    Event<> OnGradeChanged;
    Event<> OnSubjectChanged;
    Event<> OnTopicChanged;
    Event<> OnSubtopicChanged;
    Event<> OnActivityChanged;
    Event<> OnChosenActivityChanged;
    Event<bool> OnCategoryWithHeadersChanged;
    /// The asset's details could not be fetched, or its place among the favourites could not be changed.
    Event<int> OnAssetRequestFailed;

    /// Fired again once the details that `StartAssetDetailsCommandSignal` asks for have arrived.
    AnySignal AssetDetailsSignalSource;
    /// The assets whose details are still awaited. `StartAssetDetailsCommand` fills it.
    std::vector<int> MultipleAssetDetailsIds;
    AssetList FavoriteAssets;
    AssetList RecentAssets;
    ActivityList MultipleQuiz;
    ActivityList MultiplePuzzle;
    ActivityList Classifications;
    DescriptionTable AllAssetLocalDesc;
    DescriptionTable AllAssetLocalStudentDesc;
    /// The grade that was selected before the latest click on a grade or a subject.
    std::shared_ptr<ClientGradeModel> PreviousGrade;
    ClientChosenActivityModel SelectedChosenActivity;

private:
    template <class Node>
    void SelectCategory(std::shared_ptr<Node>& level, std::shared_ptr<Node> node, const Event<>& changed);
    int SelectedGradeId() const { return _grade ? _grade->Id : -1; }

    std::vector<std::shared_ptr<ClientGradeModel>> _grades;
    std::unordered_map<int, std::shared_ptr<ClientAssetModel>> _allAssets;

    std::shared_ptr<ICategory> _category;
    std::shared_ptr<ClientGradeModel> _grade;
    std::shared_ptr<ClientSubjectModel> _subject;
    std::shared_ptr<ClientTopicModel> _topic;
    std::shared_ptr<ClientSubtopicModel> _subtopic;
    std::shared_ptr<ClientActivityModel> _activity;
    std::shared_ptr<ClientAssetModel> _asset;
    CategoryPath _path;
    bool _isCategoryWithHeadersActive = false;
};

} // namespace VRK::Models
