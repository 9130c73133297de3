/*
 * Describes the replies about downloadable resources, translations and the warning picture.
 * Translations form a tree: a `LanguageList` holds the languages beside the messages, and a
 * message is found by its code and then by its culture.
 */
#pragma once

#include "content/server/records/common.h"

namespace VRK::Server {

struct Resource {
    std::string Name;
    std::string Platform;
    std::optional<int> AssetId;
    std::string FileName;
    std::string FileUrl;

    VRK_RECORD(Resource, (), Name, Platform, AssetId, FileName, FileUrl)
};

struct AppResourceResponse : ResponseBase {
    /// The first is the translation table.
    std::vector<Resource> Resources;

    VRK_RECORD(AppResourceResponse, (ResponseBase), Resources)
};

struct LanguageResource {
    int Id = 0;
    std::string Name;
    std::string Culture;

    VRK_RECORD(LanguageResource, (), Id, Name, Culture)
};

struct MessageResource {
    std::string Code;
    std::string Name;
    std::string Culture;

    VRK_RECORD(MessageResource, (), Code, Name, Culture)
};

struct ApplicationResource {
    std::string Code;
    // A list and not a map, so finding a culture means searching, and nothing here rules out
    // duplicates.
    std::vector<MessageResource> MessageLocal;

    VRK_RECORD(ApplicationResource, (), Code, MessageLocal)
};

struct LanguageList {
    std::string Version;
    std::vector<LanguageResource> Languages;
    std::vector<ApplicationResource> ApplicationResources;

    VRK_RECORD(LanguageList, (), Version, Languages, ApplicationResources)
};

struct ResourceResponse : ResponseBase {
    // One object here, while `AppResourceResponse` has a list under the same name, so neither
    // reply can stand in for the other.
    LanguageList Resources;

    VRK_RECORD(ResourceResponse, (ResponseBase), Resources)
};

struct WarningARResponse : ResponseBase {
    std::string LangCode;
    // Only an address: `DownloadWarningARImage` fetches the picture with a second request.
    std::string ImageUrl;

    VRK_RECORD(WarningARResponse, (ResponseBase), LangCode, ImageUrl)
};

} // namespace VRK::Server
