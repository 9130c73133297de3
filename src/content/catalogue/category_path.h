#pragma once

namespace VRK::Models {

/// A place in the catalogue. 0 means that there is no node at that level.
struct CategoryPath {
    int GradeId = 0;
    int SubjectId = 0;
    int TopicId = 0;
    int SubtopicId = 0;

    /// Whether `other` is this subject, topic or subtopic, or lies below it. The empty path holds nothing.
    bool Holds(const CategoryPath& other) const {
        if (*this == CategoryPath{} || GradeId != other.GradeId || SubjectId != other.SubjectId) return false;
        if (TopicId < 1) return true;
        return TopicId == other.TopicId && (SubtopicId < 1 || SubtopicId == other.SubtopicId);
    }

    bool operator==(const CategoryPath&) const = default;
};

} // namespace VRK::Models
