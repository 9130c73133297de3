/*
 * Brings one content item to the view, from its cached file if there is one and otherwise by
 * download. A finished download is stored first and then shown through `ShowCached`, so both
 * routes read the same file. Failures reach the user through `Fail`, while `Discard` removes a
 * file that could not be shown.
 */
#include "viewer/tools/user_content/user_content_viewer_mediator.h"

#include "content/popups/failure_keys.h"
#include "core/constants/content_constants.h"
#include "platform/base/log.h"

namespace VRK::Modules::UserContentViewer {

void UserContentViewerMediator::Initialize() {
    _view.SetTitle(_item.Name);
    _view.GetVideoView().Failed.Add(this, &UserContentViewerMediator::Discard);
    if (!UserContentTypeNameConstants::GetName(_item.ContentTypeId)) return Fail(FailureKeys::Module);

    std::error_code ignored;
    // An error while checking counts as no file, and leads to a download.
    if (std::filesystem::exists(_item.FilePath, ignored)) return ShowCached();
    _view.ShowProgress(0);
    _server.GetUserContentFile(_item.FileUrl, {this, &UserContentViewerMediator::OnDownload},
                               {this, [this] { Fail(FailureKeys::Download); }});
}

void UserContentViewerMediator::OnDownload(bool isFinished, int percent, const std::shared_ptr<Bytes>& file) {
    _view.ShowProgress(percent);
    // `file` is used only in the finished call; earlier calls just report progress.
    if (!isFinished) return;
    const auto onStored = [this](bool isStored) { isStored ? ShowCached() : Fail(FailureKeys::Download); };
    _cache.Store(_item.FilePath, std::move(*file), {this, onStored});
}

void UserContentViewerMediator::ShowCached() {
    // Any type other than video is decoded as a picture. A video's failure arrives later through
    // the player's event, a picture's as an exception here.
    if (_item.ContentTypeId == UserContentTypeIDConstants::Video) return _view.ShowVideo(_item.FilePath);
    try {
        _view.ShowPicture(Picture::Decode(ReadFile(_item.FilePath)));
    } catch (const std::exception& error) {
        Log::Error("The picture cannot be shown: {}", error.what());
        Discard();
        Fail(FailureKeys::Picture);
    }
}

void UserContentViewerMediator::Discard() const {
    std::error_code ignored;
    std::filesystem::remove(_item.FilePath, ignored);
}

void UserContentViewerMediator::Fail(std::string_view key) const {
    _view.ShowFailure(_localization.GetCurrentSystemTranslations(key));
}

} // namespace VRK::Modules::UserContentViewer
