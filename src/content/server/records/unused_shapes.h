/*
 * Describes the bodies of requests and replies for sign-in, resources, favourites, feedback and a
 * user's school groups. Favourites and recent assets share one request type, and the replies to
 * both are other names for `ContentResponse`, so a change to a shared type reaches both
 * operations. The spelling of the members varies from record to record and has to stay as it is,
 * because the names serve as the server's keys.
 */
#pragma once

#include "content/server/records/catalogue.h"

namespace VRK::Server {

// The API defines these too. The client sends forms in place of the requests, and reads no more of the replies than
// their `ResponseBase`.

struct AccountLogin {
    std::string UserName;
    std::string Password;
    std::string Platform;
    std::string ClientVersion;

    VRK_RECORD(AccountLogin, (), UserName, Password, Platform, ClientVersion)
};

struct FeideLogin {
    std::string AuthToken;
    std::string Platform;
    std::string ClientVersion;

    VRK_RECORD(FeideLogin, (), AuthToken, Platform, ClientVersion)
};

struct ResourceRequest {
    // Written with a small v, unlike `ClientVersion` in the sign-in records, so the two are
    // different keys.
    std::string Clientversion;
    std::string Platform;
    std::optional<int> AssetId;

    VRK_RECORD(ResourceRequest, (), Clientversion, Platform, AssetId)
};

// `RecentRequest` is an alias of this type and no type of its own: a field added here enters both,
// and the two cannot be told apart by overloading.
struct FavoriteRequest {
    int AssetID = 0;

    VRK_RECORD(FavoriteRequest, (), AssetID)
};

using RecentRequest = FavoriteRequest;
using FavoriteResponse = ContentResponse;
using RecentResponse = ContentResponse;

// Not the `Models::FeedbackRequest` that `ServerService::SendFeedback` takes. The category ids are
// optional so that feedback without a category differs from feedback on id 0.
struct FeedbackRequest {
    int AssetFileId = 0;
    std::string Feedback;
    std::optional<int> GradeId;
    std::optional<int> SubjectId;
    std::optional<int> TopicId;
    std::optional<int> SubtopicId;
    std::string Status;

    VRK_RECORD(FeedbackRequest, (), AssetFileId, Feedback, GradeId, SubjectId, TopicId, SubtopicId, Status)
};

struct FeedbackAsset {
    int FeedbackId = 0;
    std::string Feedback;
    int AssetFileId = 0;
    std::string UserId;
    std::string UserName;
    std::optional<int> GradeId;
    std::string Grade;
    std::optional<int> SubjectId;
    std::string Subject;
    std::optional<int> TopicId;
    std::string Topic;
    std::optional<int> SubtopicId;
    std::string Subtopic;
    std::optional<int> StatusId;
    std::string Status;
    std::optional<DateTime> CreatedOn;
    // A number here, while `UserId` above and the `createdBy` of a note are text, so comparing
    // them needs a conversion.
    int CreatedBy = 0;

    VRK_RECORD(FeedbackAsset, (), FeedbackId, Feedback, AssetFileId, UserId, UserName, GradeId, Grade, SubjectId,
               Subject, TopicId, Topic, SubtopicId, Subtopic, StatusId, Status, CreatedOn, CreatedBy)
};

struct FeedbackResponse : ResponseBase {
    // The list has the same name as the text inside each of its entries.
    std::vector<FeedbackAsset> Feedback;

    VRK_RECORD(FeedbackResponse, (ResponseBase), Feedback)
};

struct UserGrade {
    int GradeId = 0;
    std::string GradeName;

    VRK_RECORD(UserGrade, (), GradeId, GradeName)
};

// Declares `Success` and `ErrorMessage` itself and does not derive from `ResponseBase`, so it
// cannot be passed where a `ResponseBase` is expected. A record that nothing has filled counts as
// a failure.
struct FeideUserResponse {
    int SchoolId = 0;
    std::string SchoolName;
    std::vector<UserGrade> Grades;
    int SubscriptionId = 0;
    DateTime StartDate;
    // Empty when no end is given, while `StartDate` has a value in every record, even one that was
    // not read from a reply.
    std::optional<DateTime> EndDate;
    std::string SubscriptionName;
    bool Success = false;
    std::string ErrorMessage;

    VRK_RECORD(FeideUserResponse, (), SchoolId, SchoolName, Grades, SubscriptionId, StartDate, EndDate,
               SubscriptionName, Success, ErrorMessage)
};

struct Membership {
    std::string basic;
    std::string displayName;
    std::vector<std::string> affiliation;
    std::string primaryAffiliation;
    bool primarySchool = false;

    VRK_RECORD(Membership, (), basic, displayName, affiliation, primaryAffiliation, primarySchool)
};

struct Group {
    std::vector<std::string> orgType;
    std::string norEduOrgNIN;
    std::string displayName;
    // The bare word is a C++ keyword and cannot name a member.
    bool _public = false;
    std::string id;
    std::string type;
    // May be missing, so a group can be listed without saying how the user belongs to it.
    std::optional<Membership> membership;
    std::string eduOrgLegalName;
    std::string mail;
    std::string parent;

    VRK_RECORD(Group, (), orgType, norEduOrgNIN, displayName, _public, id, type, membership, eduOrgLegalName, mail,
               parent)
};

// Affiliation occurs on two levels: here for the user as a whole, and in the `Membership` of each
// group that has one.
struct UserInfo {
    std::string eduPersonPrincipalName;
    std::vector<std::string> eduPersonEntitlement;
    std::string norEduPersonNIN;
    std::vector<std::string> eduPersonAffiliation;
    std::string eduPersonPrimaryAffiliation;
    std::string displayName;
    std::vector<Group> UserGroup;

    VRK_RECORD(UserInfo, (), eduPersonPrincipalName, eduPersonEntitlement, norEduPersonNIN, eduPersonAffiliation,
               eduPersonPrimaryAffiliation, displayName, UserGroup)
};

} // namespace VRK::Server
