#pragma once

#include "content/catalogue/content_model.h"
#include "content/downloads/download_model.h"
#include "content/popups/notifier.h"
#include "content/server/server_command.h"
#include "core/signals/download_signals.h"

/// Fetches the details of some assets, and then fires the action that was kept in `AssetDetailsSignalSource`.
namespace VRK::Commands {

/// There is one kept action, so whatever an earlier request still awaited is awaited no more. The wait can be given up,
/// which forgets the action: details that come later are kept, and nothing else happens.
class StartAssetDetailsCommand final : public ICommandWithParameters<StartAssetDetailsCommandSignal> {
public:
    StartAssetDetailsCommand(Models::ContentModel& content, SignalBus& signals, Services::Notifier& notifier)
        : _content(content), _signals(signals), _notifier(notifier) {}

    void Execute(const StartAssetDetailsCommandSignal& signal) override;

private:
    Models::ContentModel& _content;
    SignalBus& _signals;
    Services::Notifier& _notifier;
};

class DownloadAssetDetailsCommand final : public ServerCommand<DownloadAssetDetailsCommandSignal> {
public:
    DownloadAssetDetailsCommand(Services::ServerService& server, Models::ContentModel& content,
                                Models::DownloadModel& downloads, Services::Notifier& notifier)
        : ServerCommand(server), _content(content), _downloads(downloads), _notifier(notifier) {}

    void Execute(const DownloadAssetDetailsCommandSignal& signal) override;

private:
    Models::ContentModel& _content;
    Models::DownloadModel& _downloads;
    Services::Notifier& _notifier;
};

class CreateAssetDetailsCommand final : public ICommandWithParameters<CreateAssetDetailsCommandSignal> {
public:
    CreateAssetDetailsCommand(Models::ContentModel& content, Models::DownloadModel& downloads, SignalBus& signals,
                              Services::Notifier& notifier)
        : _content(content), _downloads(downloads), _signals(signals), _notifier(notifier) {}

    void Execute(const CreateAssetDetailsCommandSignal& signal) override;

private:
    Models::ContentModel& _content;
    Models::DownloadModel& _downloads;
    SignalBus& _signals;
    Services::Notifier& _notifier;
};

class ProcessAssetDetailsCommand final : public ICommand {
public:
    ProcessAssetDetailsCommand(Models::ContentModel& content, SignalBus& signals, Services::Notifier& notifier)
        : _content(content), _signals(signals), _notifier(notifier) {}

    void Execute() override;

private:
    const Models::ContentModel& _content;
    SignalBus& _signals;
    Services::Notifier& _notifier;
};

} // namespace VRK::Commands
