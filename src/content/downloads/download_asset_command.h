#pragma once

#include <map>

#include "content/cache/cache_service.h"
#include "content/catalogue/content_model.h"
#include "content/downloads/download_model.h"
#include "platform/di/command.h"
#include "platform/di/signal_bus.h"

namespace VRK::Commands {

enum class DownloadRequestState { Processing, Finished, Error, ConnectionTimedOut };

/// Asks for an asset's file from inside the viewer, whose scene declares this signal.
struct DownloadAssetCommandSignal : ISignal {
    /// Whether the whole file is in the cache, the asset's id, the state, and the progress in percent. The last call
    /// has another state than `Processing`; a cancelled download ends as an `Error`.
    using Report = Callback<bool, int, DownloadRequestState, float>;

    int ID = 0;
    Report AssetDownloaded;
};

/// Reports a cached file at once, and else follows its download, which it starts where none is running.
class DownloadAssetCommand final : public ICommandWithParameters<DownloadAssetCommandSignal> {
public:
    DownloadAssetCommand(Models::ContentModel& content, Models::DownloadModel& downloads,
                         Services::ICacheService& cache, SignalBus& signals);

    void Execute(const DownloadAssetCommandSignal& signal) override;

private:
    void OnProgress(const Models::DownloadModel::Download& download) const;
    void OnEnded(const Models::DownloadModel::Download& download, Models::DownloadResult result);

    Models::ContentModel& _content;
    Models::DownloadModel& _downloads;
    Services::ICacheService& _cache;
    SignalBus& _signals;
    /// By asset id.
    std::map<int, DownloadAssetCommandSignal::Report> _followers;
};

} // namespace VRK::Commands
