/*
 * Gives the developer console its commands for the server, sign-in, preferences, cache, terms and
 * device. `Initialize` registers them all, the short ones as lambdas and the longer ones as
 * methods. Most hand the work to a service or fire a signal, and what they report goes to the log.
 * Clearing the cache is the exception: it walks the folders itself.
 */
#include "app/console/debug_log_console_service.h"

#include "core/constants/content_constants.h"
#include "core/constants/preference_constants.h"
#include "core/services/device_info.h"
#include "core/services/preferences_extension.h"
#include "core/signals/language_signals.h"
#include "core/signals/sign_in_signals.h"
#include "platform/scene/runtime.h"

namespace VRK::Services {

namespace {

/// Goes that many levels of folders down, never through a link, and leaves the folders themselves.
void DeleteFiles(const Path& folder, int levels) {
    // With an error code, opening a missing or unreadable folder does not throw but gives an empty
    // range, so the loop has nothing to do.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // `symlink_status` looks at the link and not at its target. A link to a folder therefore
        // counts as a file here: the link is removed, and the files behind it stay.
        if (!std::filesystem::is_directory(entry.symlink_status(error))) {
            std::filesystem::remove(entry, error);
            // One file that cannot be deleted is logged, and the loop goes on with the rest.
            if (error) Log::Warning("Cannot delete {}: {}", entry.path().string(), error.message());
        } else if (levels > 0) {
            DeleteFiles(entry, levels - 1);
        }
    }
}

} // namespace

// The cache path is worked out once, so the commands that print, open and clear the folder agree
// on it.
DebugLogConsoleService::DebugLogConsoleService(DeveloperConsole& console, SignalBus& signals,
                                               ServerSettings& serverSettings, ServerService& server,
                                               Preferences& preferences, const UserFolders& folders, IBrowser& browser,
                                               IMicrophones& microphones)
    : _console(console),
      _signals(signals),
      _serverSettings(serverSettings),
      _server(server),
      _preferences(preferences),
      _browser(browser),
      _cacheRoot(folders.Data() / CacheConstants::CacheFolder),
      _microphoneCommands(microphones) {}

void DebugLogConsoleService::Initialize() {
    using Self = DebugLogConsoleService;
    CommandLine& commands = _console.Commands();

    commands.Add("server", "Current Server", this, &Self::LogServer);
    commands.Add<bool>("stage_server", "Select Stage Server [isStageServer]", this, &Self::SelectServer);
    // Marked as secret because one of the arguments is a password.
    commands.Add<std::string, std::string>("login", "Login [userName] [userPassword]", this, &Self::Login,
                                           CommandLine::Arguments::Secret);

    commands.Add("cp", "Clear Preferences", this, [this] { _preferences.DeleteAll(); });
    commands.Add("cache", "Get Path To App Cache Folder", this, [this] { Log::Info("{}", _cacheRoot.string()); });
    commands.Add("oc", "Open App Cache Folder", this, [this] { _browser.OpenFolder(_cacheRoot); });
    commands.Add("cc", "Clear App Cache", this, &Self::ClearCache);

    _microphoneCommands.AddTo(commands);

    commands.Add("ate", "Accept Term (need login)", this, [this] { _server.AcceptTerm(true, true); });
    commands.Add("dte", "Decline Term (need login)", this, [this] { _server.AcceptTerm(false, true); });
    commands.Add("vte", "Validate Term (need login)", this, &Self::ValidateTerm);

    commands.Add("duid", "Device UID", this, [] { Log::Info("DeviceUID: {}", DeviceInfo::GetDeviceUID()); });
    commands.Add("gar", "Get Available Resources From Server", this,
                 [this] { _signals.Fire(GetAvailableResourcesCommandSignal{}); });
    commands.Add<bool>("sdr", "Set Is On Debug Request", this,
                       [](bool isOn) { PreferencesExtension::SetBool(PreferencesKeyConstants::DebugRequest, isOn); });
    commands.Add<int>("dt", "Device Type: 0 - Default, 1 - Phone, 2 - TabletPC, 3 - Chromebook", this,
                      &Self::SetDeviceType);
    commands.Add("quit", "Application Quit", this, [] { Runtime::Current().Quit(); });
}

void DebugLogConsoleService::LogServer() const {
    Log::Info("Current Server: {}", _serverSettings.ApiUrl());
}

void DebugLogConsoleService::SelectServer(bool isStageServer) {
    // Set before the log line, so that the line reports the address after the switch. Nothing here
    // stores the choice in the preferences.
    _serverSettings.UseApiTestUrl = isStageServer;
    Log::Info("Server set to: {}", _serverSettings.ApiUrl());
}

void DebugLogConsoleService::Login(const std::string& userName, const std::string& password) const {
    // Only fires the signal; the outcome of the login is neither awaited nor logged here.
    _signals.Fire(LoginClickCommandSignal{.UserName = userName, .UserPassword = password});
}

void DebugLogConsoleService::ClearCache() const {
    // One level reaches the files in the cache folder and in its direct subfolders: a/b.png is
    // deleted, while a/c/d.png stays, because the level is 0 by the time folder c is met.
    DeleteFiles(_cacheRoot, 1);
}

void DebugLogConsoleService::ValidateTerm() {
    // The answer arrives in a callback, so the log line may appear after the command has returned.
    _server.ValidateTerm(
        {this, [](bool isAccepted) { Log::Info("Term Is Accept = {}", isAccepted ? "True" : "False"); }});
}

void DebugLogConsoleService::SetDeviceType(int type) {
    // The default is the absence of a stored value, so 0 deletes the key and is never written
    // itself.
    if (type == 0) {
        _preferences.DeleteKey(PreferencesKeyConstants::DeviceType);
    } else {
        _preferences.SetInt(PreferencesKeyConstants::DeviceType, type);
    }
}

} // namespace VRK::Services
