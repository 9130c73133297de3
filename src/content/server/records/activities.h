/*
 * Describes quizzes, puzzles and classifications as the content API sends them. An `ActivityModel`
 * gathers the items of one kind, and each item lists its models and its places in the catalogue; a
 * classification comes in a reply of its own and reuses `ActivityDetail` for its places. Members
 * are named again in `VRK_RECORD` and spelled as their JSON keys, so a new or renamed member has
 * to change in both places.
 */
#pragma once

#include "content/server/records/common.h"

namespace VRK::Server {

struct Quizlabel {
    int labelId = 0;
    std::string labelName;

    VRK_RECORD(Quizlabel, (), labelId, labelName)
};

/// One model of an activity.
struct ActivityAssetcontent {
    int itemDetailId = 0;
    int assetId = 0;
    int numberOfAttempts = 0;
    int numberOfLabels = 0;
    int assetContentId = 0;
    // Without a value when the list is absent, which is kept apart from a list that is there but
    // empty.
    std::optional<std::vector<Quizlabel>> quizLabels;

    VRK_RECORD(ActivityAssetcontent, (), itemDetailId, assetId, numberOfAttempts, numberOfLabels, assetContentId,
               quizLabels)
};

/// A place in the catalogue where an activity is listed.
struct ActivityDetail {
    // The ids lead from the package down to the subtopic. An id that is not set stays 0: a place
    // given as grade 3 and subject 5 alone has a `TopicId` of 0.
    int PackageId = 0;
    int LanguageId = 0;
    int GradeId = 0;
    int SyllabusId = 0;
    int StreamId = 0;
    int SubjectId = 0;
    int TopicId = 0;
    int SubtopicId = 0;

    VRK_RECORD(ActivityDetail, (), PackageId, LanguageId, GradeId, SyllabusId, StreamId, SubjectId, TopicId, SubtopicId)
};

struct ActivityItem {
    int itemId = 0;
    std::string itemName;
    int duration = 0;
    bool isModelSpecific = false;
    std::vector<ActivityAssetcontent> assetContent;
    std::optional<std::vector<ActivityDetail>> ActivityDetails;
    std::vector<LocalName> activityLocal;

    VRK_RECORD(ActivityItem, (), itemId, itemName, duration, isModelSpecific, assetContent, ActivityDetails,
               activityLocal)
};

/// All activities of one kind: "Quiz", "Puzzle" or "Classification".
struct ActivityModel {
    int ActivityId = 0;
    std::string ActivityName;
    // `Server::` is needed because the member has the same name as the type. The items are shared,
    // so a model can keep one after the rest of the reply is gone.
    std::optional<std::vector<std::shared_ptr<Server::ActivityItem>>> ActivityItem;

    VRK_RECORD(ActivityModel, (), ActivityId, ActivityName, ActivityItem)
};

namespace Classification {

struct ModelItem {
    int AssetId = 0;
    std::string AssetName;

    VRK_RECORD(ModelItem, (), AssetId, AssetName)
};

/// One of the groups into which the models are sorted.
struct PropertyItem {
    int PropertyId = 0;
    std::string PropertyName;
    // Nesting alone tells which group a model belongs to, since `ModelItem` has no property id:
    // asset 7 listed under property 2 is sorted into property 2.
    std::vector<ModelItem> ModelDetails;
    std::vector<LocalName> PropertyLocal;

    VRK_RECORD(PropertyItem, (), PropertyId, PropertyName, ModelDetails, PropertyLocal)
};

struct ClassificationItem {
    int ClassificationId = 0;
    std::string ClassificationName;
    std::vector<PropertyItem> Properties;
    std::vector<ActivityDetail> ClassificationDetails;
    std::vector<LocalName> ClassificationLocal;

    VRK_RECORD(ClassificationItem, (), ClassificationId, ClassificationName, Properties, ClassificationDetails,
               ClassificationLocal)
};

// Adds the classification to the common outcome fields. It may be without a value, so check it
// before use.
struct ClassificationResponse : ResponseBase {
    std::optional<ClassificationItem> Classification;

    VRK_RECORD(ClassificationResponse, (ResponseBase), Classification)
};

} // namespace Classification

} // namespace VRK::Server
