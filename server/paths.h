#pragma once

#include <string>

/// Where the local server answers. Tests name requests and faults by these.
namespace VRK::ServerPaths {

inline const std::string Api = "/api/v1";

inline const std::string Resources = Api + "/Resource/getresources";
inline const std::string Languages = Api + "/Resource/languages";
inline const std::string TermText = Api + "/Resource/term";
inline const std::string Metadata = Api + "/Resource/metadata";
inline const std::string Warning = Api + "/Resource/vrwarningimage";

inline const std::string Login = Api + "/Account/login";
inline const std::string FeidePage = Api + "/feide/authRequest";
inline const std::string FeideLogin = Api + "/Feide/feideLogin";
inline const std::string ValidateTerm = Api + "/ValidateTerm";
inline const std::string AcceptTerm = Api + "/AcceptTerm";

inline const std::string Catalogue = Api + "/Content/catalogue";
inline const std::string AssetDetails = Api + "/Content/assetDetails";
inline const std::string Search = Api + "/Content/search";
inline const std::string AddFavourite = Api + "/Content/addFavorite";
inline const std::string RemoveFavourite = Api + "/Content/removeFavorite";
inline const std::string AddRecent = Api + "/Content/addRecent";
inline const std::string Activity = Api + "/Activity/item";
inline const std::string Classification = Api + "/Activity/classification";

inline const std::string UserContent = Api + "/Content/getUserContent";
inline const std::string TeacherContent = Api + "/Content/getTeacherContent";
inline const std::string SaveUserContent = Api + "/Content/saveUserContent";
inline const std::string Notes = Api + "/Note/GetNoteByAsset";
inline const std::string AddNote = Api + "/Note/AddNote";
inline const std::string UpdateNote = Api + "/Note/UpdateNote";
inline const std::string DeleteNote = Api + "/Note/DeleteNote";
inline const std::string Feedback = Api + "/Feedback/add";

inline const std::string TranslationTable = "/files/translations.xml";
inline const std::string Speech = "/speech";
inline const std::string Voices = Speech + "/v1/voices";
inline const std::string Synthesize = Speech + "/v1/text:synthesize";
inline const std::string RecognitionTargets = "/recognition/targets";
inline const std::string StaticMap = "/maps/api/staticmap";
inline const std::string Geocode = "/maps/api/geocode/json";
/// The probe, and the link of the metadata.
inline const std::string About = "/about";

// An id or a file name follows each of these. The files of an asset have names that start with its id.
inline const std::string DeleteUserContent = Api + "/Content/deleteUserContent/";
inline const std::string UserContentFiles = Api + "/Content/usercontentfile/";
inline const std::string UserContentThumbnails = Api + "/Content/usercontentthumbnail/";
inline const std::string AssetFiles = "/files/assets/";
inline const std::string Thumbnails = "/files/thumbnails/";
inline const std::string Backgrounds = "/files/backgrounds/";
inline const std::string Descriptions = "/files/descriptions/";
inline const std::string Narrations = "/files/narrations/";
inline const std::string TargetPictures = "/files/targets/";
inline const std::string WarningPictures = "/files/warnings/";
inline const std::string Streams = "/files/streams/";
/// The client takes an address for that of a hosted video only when it holds this word.
inline const std::string HostedVideos = "/vimeo/";

} // namespace VRK::ServerPaths
