#pragma once

#include "content/cache/cache_service.h"
#include "content/localization/localization_model.h"
#include "content/popups/notifier.h"
#include "content/server/server_command.h"
#include "content/signin/user_login_model.h"
#include "core/signals/language_signals.h"

/// The chain that every start runs: the resource list, the translation table, the language list. The login screen is
/// ready at its end. A failure before the table is in offers to begin again, and one of the language list to ask for it
/// again.
namespace VRK::Commands {

class GetAvailableResourcesCommand final : public ServerCommand<> {
public:
    using ServerCommand::ServerCommand;
    void Execute() override { _server.GetAvailableResources(); }
};

class DownloadAvailableResourcesCommand final : public ServerCommand<DownloadAvailableResourcesCommandSignal> {
public:
    DownloadAvailableResourcesCommand(Services::ServerService& server, SignalBus& signals, Services::Notifier& notifier)
        : ServerCommand(server), _signals(signals), _notifier(notifier) {}

    void Execute(const DownloadAvailableResourcesCommandSignal& signal) override;

private:
    SignalBus& _signals;
    Services::Notifier& _notifier;
};

/// A culture that has been read before is replaced whole.
class SaveAvailableResourcesCommand final : public ICommandWithParameters<SaveAvailableResourcesCommandSignal> {
public:
    SaveAvailableResourcesCommand(Models::LocalizationModel& localization, SignalBus& signals,
                                  Services::Notifier& notifier)
        : _localization(localization), _signals(signals), _notifier(notifier) {}

    void Execute(const SaveAvailableResourcesCommandSignal& signal) override;

private:
    Models::LocalizationModel& _localization;
    SignalBus& _signals;
    Services::Notifier& _notifier;
};

class GetAvailableLanguagesCommand final : public ServerCommand<> {
public:
    using ServerCommand::ServerCommand;
    void Execute() override { _server.GetAvailableLanguages(); }
};

/// The login screen becomes ready once there are languages to choose from.
class SaveAvailableLanguagesCommand final : public ICommandWithParameters<SaveAvailableLanguagesCommandSignal> {
public:
    SaveAvailableLanguagesCommand(Models::LocalizationModel& localization, Models::UserLoginModel& login,
                                  Services::ICacheService& cache, SignalBus& signals, Services::Notifier& notifier)
        : _localization(localization), _login(login), _cache(cache), _signals(signals), _notifier(notifier) {}

    void Execute(const SaveAvailableLanguagesCommandSignal& signal) override;

private:
    void Keep(std::vector<Server::LanguageResource> languages);

    Models::LocalizationModel& _localization;
    Models::UserLoginModel& _login;
    Services::ICacheService& _cache;
    SignalBus& _signals;
    Services::Notifier& _notifier;
};

} // namespace VRK::Commands
