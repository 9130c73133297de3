/*
 * Replaces the catalogue and tracks what is selected in it. Subject, topic, subtopic and activity
 * all pass through `SelectCategory`, which stores the node, brings the path up to date and then
 * raises the event. The grade is kept apart and enters the path with the next such selection, so
 * it has to be set first.
 */
#include "content/catalogue/content_model.h"

namespace VRK::Models {

namespace {

int IdOf(const std::shared_ptr<ICategory>& node) {
    return node ? node->Id : 0;
}

} // namespace

void ContentModel::UpdateMainContent(ContentModelStruct content) {
    RecentAssets = std::move(content.RecentAssets);
    FavoriteAssets = std::move(content.FavoriteAssets);
    MultipleQuiz = std::move(content.MultipleQuizzes);
    MultiplePuzzle = std::move(content.MultiplePuzzles);
    Classifications = std::move(content.Classifications);
    _grades = std::move(content.Grades);
    _allAssets = std::move(content.AllAssets);
    AllAssetLocalDesc = std::move(content.AllAssetLocalDesc);
    AllAssetLocalStudentDesc = std::move(content.AllAssetLocalStudentDesc);
    // Comes last, so that listeners find the whole new catalogue in place.
    NotifyUpdated();
}

void ContentModel::Reset() {
    ClearSelectedCategories();
    _grades.clear();
    _allAssets.clear();
    AssetDetailsSignalSource = {};
    MultipleAssetDetailsIds.clear();
    FavoriteAssets.clear();
    RecentAssets.clear();
}

void ContentModel::SetSelectedGrade(std::shared_ptr<ClientGradeModel> grade) {
    if (grade == _grade) return;
    _grade = std::move(grade);
    if (_grade) OnGradeChanged.Fire();
}

template <class Node>
void ContentModel::SelectCategory(std::shared_ptr<Node>& level, std::shared_ptr<Node> node, const Event<>& changed) {
    // Compared with the latest selection, not with `level`: going from a subject to its topic and
    // back to the same subject raises the subject's event again. The levels below keep their old
    // nodes.
    if (node == _category) return;
    _category = level = std::move(node);
    // Before the event, so that listeners already read the new path. For a null node it changes
    // nothing.
    UpdateCategoryPath();
    if (_category) changed.Fire();
}

void ContentModel::SetSelectedSubject(std::shared_ptr<ClientSubjectModel> subject) {
    SelectCategory(_subject, std::move(subject), OnSubjectChanged);
}

void ContentModel::SetSelectedTopic(std::shared_ptr<ClientTopicModel> topic) {
    SelectCategory(_topic, std::move(topic), OnTopicChanged);
}

void ContentModel::SetSelectedSubtopic(std::shared_ptr<ClientSubtopicModel> subtopic) {
    SelectCategory(_subtopic, std::move(subtopic), OnSubtopicChanged);
}

void ContentModel::SetSelectedActivity(std::shared_ptr<ClientActivityModel> activity) {
    if (activity) SelectCategory(_activity, std::move(activity), OnActivityChanged);
}

void ContentModel::SetSelectedAsset(std::shared_ptr<ClientAssetModel> asset) {
    if (!asset) return;
    // A start that was abandoned half-way leaves its flag on the shared entry.
    asset->IsQuizSelected = asset->IsPuzzleSelected = false;
    _asset = std::move(asset);
}

void ContentModel::SetCategoryWithHeadersActive(bool isActive) {
    // The new value is stored before the event is raised, and setting the same value again is
    // silent.
    if (std::exchange(_isCategoryWithHeadersActive, isActive) != isActive) OnCategoryWithHeadersChanged.Fire(isActive);
}

void ContentModel::UpdateCategoryPath() {
    if (!_category || _category == _activity) return;
    _path = {.GradeId = IdOf(_grade), .SubjectId = IdOf(_subject)};
    // `_topic` and `_subtopic` may be left over from an earlier choice, so they count only when
    // the selection is that deep. With grade 3, subject 12, topic 40 and subtopic 7 set, selecting
    // the subject gives 3/12/0/0, the topic 3/12/40/0 and the subtopic 3/12/40/7.
    if (_category != _subject) _path.TopicId = IdOf(_topic);
    if (_category == _subtopic) _path.SubtopicId = IdOf(_subtopic);
}

// As the path stays, multi-asset activities are still found afterwards, while look-ups through
// `_category` come back empty.
void ContentModel::ClearSelectedCategories() {
    _category.reset();
    _grade.reset();
    _subject.reset();
    _topic.reset();
    _subtopic.reset();
    _activity.reset();
    _asset.reset();
    PreviousGrade.reset();
}

} // namespace VRK::Models
