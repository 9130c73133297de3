/*
 * Lists the nodes of the tree and finds them by id. Grades are reached from the root, while
 * subjects, topics and subtopics are mostly looked up in the selected parent, so that parent has
 * to be set first. Selecting a deeper node leaves its parents set, which keeps its siblings within
 * reach.
 */
#include "content/catalogue/content_model.h"
#include "platform/text/unicode.h"

namespace VRK::Models {

namespace {

template <class Node>
using Nodes = std::vector<std::shared_ptr<Node>>;

// Sorts a copy of the pointers, so the parent's own list keeps its order. Each node must have its
// server record, whose name is read without a check.
template <class Node, class Record>
Nodes<Node> Sorted(Nodes<Node> nodes, std::shared_ptr<Record> Node::*record) {
    SortByName(nodes, [record](const auto& node) -> const std::string& { return ((*node).*record)->name; });
    return nodes;
}

template <class Node>
std::shared_ptr<Node> FindById(const Nodes<Node>& nodes, int id) {
    const auto found = std::ranges::find(nodes, id, &ICategory::Id);
    return found == nodes.end() ? nullptr : *found;
}

} // namespace

Nodes<ClientGradeModel> ContentModel::GetGrades() const {
    return Sorted(_grades, &ClientGradeModel::Grade);
}

Nodes<ClientSubjectModel> ContentModel::GetSubjects(const ClientGradeModel& grade) const {
    return Sorted(grade.ClientSubjects, &ClientSubjectModel::Subject);
}

Nodes<ClientSubjectModel> ContentModel::GetAllSubjects() const {
    Nodes<ClientSubjectModel> subjects;
    // Sorted by grade first and by subject within each grade, not as one list. A subject id that
    // occurs in two grades appears twice.
    for (const auto& grade : GetGrades()) std::ranges::move(GetSubjects(*grade), std::back_inserter(subjects));
    return subjects;
}

Nodes<ClientTopicModel> ContentModel::GetTopics() const {
    if (!_subject) return {};
    return Sorted(_subject->ClientTopics, &ClientTopicModel::Topic);
}

Nodes<ClientSubtopicModel> ContentModel::GetSubtopics() const {
    if (!_topic) return {};
    return Sorted(_topic->ClientSubtopics, &ClientSubtopicModel::Subtopic);
}

// The temporary sorted list may go, because the result shares ownership of the node.
std::shared_ptr<ClientGradeModel> ContentModel::GetGradeById(int gradeId) const {
    return FindById(GetGrades(), gradeId);
}

std::shared_ptr<ClientSubjectModel> ContentModel::GetSubjectById(int subjectId) const {
    return _grade ? FindById(_grade->ClientSubjects, subjectId) : nullptr;
}

std::shared_ptr<ClientTopicModel> ContentModel::GetTopicById(int topicId) const {
    return _subject ? FindById(_subject->ClientTopics, topicId) : nullptr;
}

std::shared_ptr<ClientSubtopicModel> ContentModel::GetSubtopicById(int subtopicId) const {
    return _topic ? FindById(_topic->ClientSubtopics, subtopicId) : nullptr;
}

// Does not depend on the selected grade. If several grades have the id, the one whose name sorts
// first wins.
std::shared_ptr<ClientSubjectModel> ContentModel::GetClientSubjectById(int subjectId) const {
    return FindById(GetAllSubjects(), subjectId);
}

} // namespace VRK::Models
