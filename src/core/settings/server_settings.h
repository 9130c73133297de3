#pragma once

#include <string>

#include "core/constants/platform_constants.h"
#include "platform/serial/record.h"

namespace VRK::inline Settings {

/// Where the content API is. An operation's address is `ApiUrl()`, the version and its path, with nothing between.
struct ServerSettings {
    const std::string& ApiUrl() const { return UseApiTestUrl ? ApiTestUrl : apiUrl; }

    /// What a desktop calls itself to the content API.
    PlayerPlatformConstants EditorPlatform = PlayerPlatformConstants::Windows;
    /// The only setting that changes at run time, through the developer console.
    bool UseApiTestUrl = false;
    std::string apiUrl;
    std::string ApiTestUrl;
    /// Federated sign-in always goes here, whatever the test switch says.
    std::string ProductionHost;
    std::string ApiVersion;

    std::string GetAvailableLanguages;
    std::string GetResources = "/Resource/getresources";
    std::string GetLogin;
    std::string FeideAuthRequest = "/feide/authRequest?token=";
    std::string FeideLogin = "/feideLogin";
    std::string GetContent;
    std::string GetActivity;
    std::string GetAssetDetails;
    std::string AddFavoriteAsset;
    std::string RemoveFavoriteAsset;
    std::string AddRecentAsset;
    std::string AddFeedback;
    std::string Classification;
    std::string GetSearch;
    std::string GetMetaData;
    std::string GetTeacherContent = "/Content/getTeacherContent";
    std::string GetUserContent = "/Content/getUserContent";
    std::string GetUserContentFile = "/Content/usercontentfile";
    std::string DeleteUserContent = "/Content/deleteUserContent";
    std::string SaveUserContent = "/Content/saveUserContent";
    std::string AddNote = "/Note/AddNote";
    std::string GetNoteByAsset = "/Note/GetNoteByAsset";
    std::string GetNote = "/Note/GetNote";
    std::string UpdateNote = "/Note/UpdateNote";
    std::string DeleteNote = "/Note/DeleteNote";
    std::string ValidateTerm = "/ValidateTerm";
    std::string AcceptTerm = "/AcceptTerm";
    std::string TermText = "/Resource/term";
    std::string WarningAR = "/Resource/vrwarningimage";

    VRK_RECORD(ServerSettings, (), EditorPlatform, UseApiTestUrl, apiUrl, ApiTestUrl, ProductionHost, ApiVersion,
               GetAvailableLanguages, GetResources, GetLogin, FeideAuthRequest, FeideLogin, GetContent, GetActivity,
               GetAssetDetails, AddFavoriteAsset, RemoveFavoriteAsset, AddRecentAsset, AddFeedback, Classification,
               GetSearch, GetMetaData, GetTeacherContent, GetUserContent, GetUserContentFile, DeleteUserContent,
               SaveUserContent, AddNote, GetNoteByAsset, GetNote, UpdateNote, DeleteNote, ValidateTerm, AcceptTerm,
               TermText, WarningAR)
};

} // namespace VRK::inline Settings
