#pragma once

// Declarations of this layer's classes that other headers name without needing their definitions.

namespace VRK::Models {
struct ClientAssetModel;
class ContentModel;
class DownloadModel;
class LocalizationModel;
struct UserContentAppModel;
class UserLoginModel;
} // namespace VRK::Models

namespace VRK::Server {
struct ActivityItem;
} // namespace VRK::Server

namespace VRK::Services {
class ApiClient;
class FederatedSignIn;
class ICacheService;
class Notifier;
} // namespace VRK::Services
