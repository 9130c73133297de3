#pragma once

namespace VRK::inline Constants {

/// The vocabulary of the content API. The server expects exactly these spellings, uneven as they are.
namespace ServerConstants {
// Sign-in fields
inline constexpr char UserName[] = "userName";
inline constexpr char UserPassword[] = "password";
inline constexpr char DeviceIdentifierField[] = "deviceIdentifier";
inline constexpr char ClientPlatform[] = "platform";
inline constexpr char ClientVersion[] = "clientVersion";

// Headers
inline constexpr char AuthorizationToken[] = "Authorization";
inline constexpr char AcceptJsonKey[] = "accept";
inline constexpr char AcceptJsonValue[] = "application/json";
inline constexpr char ContentTypeKey[] = "Content-Type";
inline constexpr char ContentTypeMultipart[] = "multipart/form-data";
/// The same key on a request sent again asks the server to carry it out only once.
inline constexpr char IdempotencyKey[] = "Idempotency-Key";

// Queries and paths
inline constexpr char AssetIdDetailsQuery[] = "assetId=";
inline constexpr char ActivityIdQuery[] = "activityId=";
inline constexpr char ClassificationIdQuery[] = "classificationId=";
inline constexpr char SearchQuery[] = "searchTerm=";
inline constexpr char SearchLanguageQuery[] = "languageCode=";
inline constexpr char DeviceIdentifierQuery[] = "deviceIdentifier=";
inline constexpr char LanguageQuery[] = "lang=";
inline constexpr char LanguageCodeQuery[] = "languageCode=";
inline constexpr char FileNameQuery[] = "fileName=";
inline constexpr char GradeIdQuery[] = "gradeId=";
inline constexpr char NoteIdQuery[] = "noteId=";
inline constexpr char NoteAssetIdQuery[] = "assetId=";
inline constexpr char IdPath[] = "id/";

// Fields of favourites and recent items
inline constexpr char AssetIdField[] = "AssetID";
inline constexpr char GradeIdField[] = "GradeID";

// Uploads
inline constexpr char AssetContentTypeKey[] = "contenttypeid";
inline constexpr char AssetIdKey[] = "assetid";
inline constexpr char AssetFileAttachmentKey[] = "file";
inline constexpr char AssetFileAttachmentType_ImagePNG[] = "image/png";
inline constexpr char AssetFileAttachmentType_VideoMP4[] = "video/mp4";

// Feedback fields
inline constexpr char FeedbackContentIdField[] = "assetFileId";
inline constexpr char FeedbackMessageField[] = "feedback";
inline constexpr char FeedbackGradeIdField[] = "gradeId";
inline constexpr char FeedbackSubjectIdField[] = "subjectId";
inline constexpr char FeedbackTopicIdField[] = "topicId";
inline constexpr char FeedbackSubtopicIdField[] = "subtopicId";
inline constexpr char FeedbackStatusField[] = "status";

// Note fields
inline constexpr char NoteField[] = "note";
inline constexpr char NoteAssetFileIdField[] = "assetFileId";
inline constexpr char NoteGradeIdField[] = "gradeId";
inline constexpr char NoteSubjectIdField[] = "subjectId";
inline constexpr char NoteTopicIdField[] = "topicId";
inline constexpr char NoteSubtopicIdField[] = "subtopicId";
inline constexpr char NoteStatusField[] = "status";

// The metadata link
inline constexpr char MetaDataTokenField[] = "{token}";
inline constexpr char MetaDataCultureField[] = "{culture}";
inline constexpr char MetaDataTokenUselessWordField[] = "Bearer ";

// Other tags
inline constexpr char ReplaceTokenTag[] = "{User Token}";
inline constexpr char ReplaceDeviceIdentifierTag[] = "{Unique device Id}";
inline constexpr char ReplaceLanguageTag[] = "{Language}";

// Pages of the sites in `SiteSettings`
inline constexpr char ChangePasswordUrl[] = "/Account/ChangePassword";   ///< Of the account site.
inline constexpr char ForgotPasswordUrl[] = "/Account/ForgotPassword";   ///< Of the account site.
inline constexpr char HelpVideoRecordingUrl[] = "/video/lyd";            ///< Of the help site.
inline constexpr char HelpVideoCantRecordingUrl[] = "/video/update/#";   ///< Of the help site.
inline constexpr char PrivacyAndTermsEngUrl[] = "/privacy-and-terms/";   ///< Of the home site.
inline constexpr char PrivacyAndTermsNorUrl[] = "/personvern-og-vilkar"; ///< Of the home site.
} // namespace ServerConstants

} // namespace VRK::inline Constants
