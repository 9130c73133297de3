/*
 * Declares the class that offers server choice, login, cache clearing, term validation, device
 * type and microphone commands to the developer console. Initialize is the one public step after
 * construction; the private methods do the work through the references taken in the constructor.
 */
#pragma once

#include "content/server/server_service.h"
#include "core/diagnostics/microphone_commands.h"
#include "core/settings/server_settings.h"
#include "platform/console/developer_console.h"
#include "platform/device/browser.h"
#include "platform/device/preferences.h"
#include "platform/device/user_folders.h"
#include "platform/di/life_cycle.h"
#include "platform/di/signal_bus.h"

namespace VRK::Services {

/// Gives the developer console the application's commands.
class DebugLogConsoleService : public Owner, public IInitializable {
public:
    // The console, signals, settings, server, preferences and browser are held by reference, so
    // they must outlive this object. The folders and microphones get no such member.
    DebugLogConsoleService(DeveloperConsole& console, SignalBus& signals, ServerSettings& serverSettings,
                           ServerService& server, Preferences& preferences, const UserFolders& folders,
                           IBrowser& browser, IMicrophones& microphones);

    void Initialize() override;

private:
    void LogServer() const;
    void SelectServer(bool isStageServer);
    void Login(const std::string& userName, const std::string& password) const;
    void ClearCache() const;
    void ValidateTerm();
    void SetDeviceType(int type);

    DeveloperConsole& _console;
    SignalBus& _signals;
    ServerSettings& _serverSettings;
    ServerService& _server;
    Preferences& _preferences;
    IBrowser& _browser;
    Path _cacheRoot;
    MicrophoneCommands _microphoneCommands;
};

} // namespace VRK::Services
