#pragma once

#include "content/cache/cache_service.h"
#include "content/catalogue/content_model.h"
#include "content/downloads/download_model.h"
#include "content/launch/module_launcher.h"
#include "content/localization/localization_model.h"
#include "content/user_content/user_content_app_model.h"
#include "core/signals/application_signals.h"
#include "core/signals/module_signals.h"
#include "platform/di/command.h"

/// From the selected asset or activity to its module scene. While files are missing they are downloaded instead, and
/// `DownloadFollower` repeats the start when they have come.
namespace VRK::Commands {

/// The base of the two commands that choose a scene.
class ChooseModuleCommand : public ICommand {
public:
    ChooseModuleCommand(Models::ContentModel& content, Models::LocalizationModel& localization, SignalBus& signals)
        : _content(content), _localization(localization), _signals(signals) {}

protected:
    template <class Start>
    void StartWith(std::string scene, std::string_view loadingKey) const;

    const Models::ContentModel& _content;
    const Models::LocalizationModel& _localization;
    SignalBus& _signals;
};

/// By the selected asset's type. A type that no module shows does nothing.
class StartModuleCommand final : public ChooseModuleCommand {
public:
    using ChooseModuleCommand::ChooseModuleCommand;
    void Execute() override;

private:
    void StartNamedModule(const std::string& name) const;
};

/// By the kind of the selected multi-asset activity.
class StartMultipleModuleCommand final : public ChooseModuleCommand {
public:
    using ChooseModuleCommand::ChooseModuleCommand;
    void Execute() override;
};

/// The base of the two commands that load a scene once its files are in the cache.
template <class Signal>
class ModuleContentCommand : public ICommandWithParameters<Signal> {
public:
    ModuleContentCommand(Models::ContentModel& content, Models::DownloadModel& downloads,
                         Services::ICacheService& cache, Services::ModuleLauncher& launcher, SignalBus& signals,
                         Services::Notifier& notifier)
        : _content(content),
          _downloads(downloads),
          _cache(cache),
          _launcher(launcher),
          _signals(signals),
          _notifier(notifier) {}

protected:
    const Models::ContentModel& _content;
    Models::DownloadModel& _downloads;
    Services::ICacheService& _cache;
    Services::ModuleLauncher& _launcher;
    SignalBus& _signals;
    Services::Notifier& _notifier;
};

/// A hosted video needs no file.
class StartModuleAssetContentCommand final : public ModuleContentCommand<StartModuleAssetContentCommandSignal> {
public:
    using ModuleContentCommand::ModuleContentCommand;
    void Execute(const StartModuleAssetContentCommandSignal& signal) override;
};

class StartMultipleModuleAssetContentCommand final
    : public ModuleContentCommand<StartMultipleModuleAssetContentCommandSignal> {
public:
    using ModuleContentCommand::ModuleContentCommand;
    void Execute(const StartMultipleModuleAssetContentCommandSignal& signal) override;

private:
    std::vector<int> MissingAssets(const Server::ActivityItem& activity) const;
};

/// For a module that carries its content in its scene.
class RunModuleCommand final : public ICommandWithParameters<RunModuleCommandSignal> {
public:
    explicit RunModuleCommand(Services::ModuleLauncher& launcher) : _launcher(launcher) {}
    void Execute(const RunModuleCommandSignal& signal) override;

private:
    Services::ModuleLauncher& _launcher;
};

class StartUserContentViewerModuleCommand final
    : public ICommandWithParameters<StartUserContentViewerModuleCommandSignal> {
public:
    StartUserContentViewerModuleCommand(Models::UserContentAppModel& userContent, Services::ModuleLauncher& launcher)
        : _userContent(userContent), _launcher(launcher) {}

    void Execute(const StartUserContentViewerModuleCommandSignal& signal) override;

private:
    Models::UserContentAppModel& _userContent;
    Services::ModuleLauncher& _launcher;
};

class ReloadSceneCommand final : public ICommandWithParameters<ReloadSceneCommandSignal> {
public:
    explicit ReloadSceneCommand(World& world) : _world(world) {}
    void Execute(const ReloadSceneCommandSignal& signal) override;

private:
    void OnSceneUnloaded(const std::string& name);

    World& _world;
    std::string _sceneName;
};

} // namespace VRK::Commands
