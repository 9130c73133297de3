/*
 * Describes the pictures and videos tied to a user, either their own or assigned by a teacher.
 * Both kinds extend one base with the ids that place an item in the catalogue, and add the file,
 * its addresses and its history. They differ in the category names: plain text for the user's own
 * items, lists of `LocalName` for assigned ones. The remaining added fields are repeated in both,
 * so a change to one usually has to be made in the other.
 */
#pragma once

#include "content/server/records/common.h"
#include "platform/serial/date_time.h"

namespace VRK::Server {

// A default record has content type 0, which is neither a picture nor a video.
struct UserContentBaseModel {
    int Id = 0;
    std::string Name;
    /// 100 for a picture, 200 for a video.
    int ContentTypeId = 0;
    // Empty means that the item has no such link, which differs from an id of 0.
    std::optional<int> AssetId;
    std::optional<int> SubjectId;
    std::optional<int> TopicId;
    std::optional<int> SubtopicId;

    VRK_RECORD(UserContentBaseModel, (), Id, Name, ContentTypeId, AssetId, SubjectId, TopicId, SubtopicId)
};

/// One of the user's own pictures and videos.
struct UserContentModel : UserContentBaseModel {
    int UserId = 0;
    std::string ContentTypeName;
    std::string AssetName;
    std::string SubjectName;
    std::string TopicName;
    std::string SubtopicName;
    int ContentFileId = 0;
    std::string ContentFile;
    // Not optional, so a time that was never read cannot be told from the default one by testing
    // for a value.
    DateTime CreatedOn;
    std::string CreatedBy;
    DateTime ModifiedOn;
    std::string ModifiedBy;
    int ContentRequestStatus = 0;
    std::string FileUrl;
    std::string ThumbnailUrl;

    VRK_RECORD(UserContentModel, (UserContentBaseModel), UserId, ContentTypeName, AssetName, SubjectName, TopicName,
               SubtopicName, ContentFileId, ContentFile, CreatedOn, CreatedBy, ModifiedOn, ModifiedBy,
               ContentRequestStatus, FileUrl, ThumbnailUrl)
};

/// A picture or a video that a teacher assigned.
struct UserAssignedContentModel : UserContentBaseModel {
    int UserId = 0;
    std::string ContentTypeName;
    std::string AssetName;
    // These lists may be empty, so check before taking the first name.
    std::vector<LocalName> SubjectLocal;
    std::vector<LocalName> TopicLocal;
    std::vector<LocalName> SubtopicLocal;
    int ContentFileId = 0;
    std::string ContentFile;
    DateTime CreatedOn;
    std::string CreatedBy;
    DateTime ModifiedOn;
    std::string ModifiedBy;
    int ContentRequestStatus = 0;
    std::string FileUrl;
    std::string ThumbnailUrl;

    VRK_RECORD(UserAssignedContentModel, (UserContentBaseModel), UserId, ContentTypeName, AssetName, SubjectLocal,
               TopicLocal, SubtopicLocal, ContentFileId, ContentFile, CreatedOn, CreatedBy, ModifiedOn, ModifiedBy,
               ContentRequestStatus, FileUrl, ThumbnailUrl)
};

struct TeacherResponse : ResponseBase {
    // An empty list alone does not tell a refusal from a user without assignments; the
    // `ResponseBase` part has to be looked at too.
    std::vector<UserAssignedContentModel> UserAssignedContent;

    VRK_RECORD(TeacherResponse, (ResponseBase), UserAssignedContent)
};

} // namespace VRK::Server
