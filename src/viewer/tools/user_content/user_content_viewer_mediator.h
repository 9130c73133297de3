#pragma once

#include "content/cache/cache_service.h"
#include "content/localization/localization_model.h"
#include "content/server/server_service.h"
#include "content/user_content/user_content_app_model.h"
#include "platform/di/life_cycle.h"
#include "viewer/tools/user_content/user_content_view.h"

namespace VRK::Modules::UserContentViewer {

/// Shows the chosen picture or video, from the cache or after downloading it there. A file that cannot be shown is not
/// kept, so that the next attempt downloads it again.
class UserContentViewerMediator final : public Owner, public IInitializable {
public:
    UserContentViewerMediator(UserContentView& view, Models::UserContentAppModel& userContent,
                              Models::LocalizationModel& localization, Services::ICacheService& cache,
                              Services::ServerService& server)
        : _view(view),
          _item(userContent.GetUserContentById(userContent.CurrentUserContentId)),
          _localization(localization),
          _cache(cache),
          _server(server) {}

    void Initialize() override;

private:
    void OnDownload(bool isFinished, int percent, const std::shared_ptr<Bytes>& file);
    void ShowCached();
    void Discard() const;
    void Fail(std::string_view key) const;

    UserContentView& _view;
    const Models::UserContent _item;
    const Models::LocalizationModel& _localization;
    Services::ICacheService& _cache;
    Services::ServerService& _server;
};

} // namespace VRK::Modules::UserContentViewer
