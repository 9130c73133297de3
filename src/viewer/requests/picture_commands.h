#pragma once

#include "content/cache/cache_service.h"
#include "content/catalogue/content_model.h"
#include "content/server/server_service.h"
#include "platform/di/command.h"
#include "viewer/requests/request_signals.h"

/// The pictures that the viewer shows beside its models, from the cache or else from the server.
namespace VRK::Commands {

/// Gives the image the asset's thumbnail, and shows it. After a failure the image stays as it is.
class LoadThumbnailsCommand final : public ICommandWithParameters<LoadThumbnailsCommandSignal> {
public:
    LoadThumbnailsCommand(Services::ICacheService& cache, Services::ServerService& server)
        : _cache(cache), _server(server) {}

    void Execute(const LoadThumbnailsCommandSignal& signal) override;

private:
    const Services::ICacheService& _cache;
    Services::ServerService& _server;
};

/// Gives up on a picture that has not come within the time that its request may take.
class DownloadBackgroundCommand final : public ICommandWithParameters<DownloadBackgroundCommandSignal> {
public:
    DownloadBackgroundCommand(Models::ContentModel& content, Services::ICacheService& cache,
                              Services::ServerService& server)
        : _content(content), _cache(cache), _server(server) {}

    void Execute(const DownloadBackgroundCommandSignal& signal) override;

private:
    const Models::ContentModel& _content;
    const Services::ICacheService& _cache;
    Services::ServerService& _server;
};

} // namespace VRK::Commands
