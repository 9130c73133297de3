/*
 * Handles the clicks of all user content tiles. A click on the card starts the viewer; a click on
 * delete asks the server first, and only a confirmed deletion reaches Forget, which removes the
 * tile, the local file and the list entry. Both server calls of a deletion belong to _deleting, so
 * replacing that object drops whichever reply is still awaited.
 */
#include "home/user_content/user_content_item_views_mediator.h"

#include "content/popups/failure_keys.h"
#include "content/server/records/user_content.h"
#include "core/signals/module_signals.h"
#include "core/signals/user_content_signals.h"
#include "home/user_content/user_content_item_view.h"

namespace VRK::Views {

void UserContentItemViewsMediator::Initialize() {
    _tiles.signals.Subscribe<UserContentItemClickViewSignal>(this, [this](const UserContentItemClickViewSignal& click) {
        HideSideMenus(_tiles.signals);
        _tiles.signals.Fire(StartUserContentViewerModuleCommandSignal{.Id = click.Id});
    });
    _tiles.signals.Subscribe<UserContentItemDeleteClickViewSignal>(
        this, [this](const UserContentItemDeleteClickViewSignal& click) {
            // Checked here as well as by hiding the button, so a teacher's content is not deleted
            // even if the signal is fired.
            if (!_userContent.IsTeacherContent) Delete(click.UserContentItem->Id);
        });
}

void UserContentItemViewsMediator::Delete(int id) {
    const auto finish = [this, id](bool isDeleted) {
        if (!isDeleted) return _notifier.ShowFailure(FailureKeys::DeleteUserContent);
        _notifier.HideOverlay();
        Forget(id);
    };
    // A reply that is lost leaves it unknown whether the server deleted it: the list says whether it is still there.
    const auto changed = [this, id, finish](Services::Changed outcome) {
        // Yes and No are final; only Unknown costs a second request.
        if (outcome != Services::Changed::Unknown) return finish(outcome == Services::Changed::Yes);
        _server.FindUserContent(
            {_deleting.get(), [id, finish](const std::vector<Server::UserContentModel>* items) {
                 // No list means that this request failed too, which counts as not deleted: the
                 // tile stays and the failure is shown. A list without the id counts as deleted.
                 finish(items && std::ranges::none_of(*items, [id](const auto& item) { return item.Id == id; }));
             }});
    };
    // A Cancel forgets the reply, and the tile stays as it was.
    _notifier.ShowOverlay(LocalizationConstants::LoadingKey, {this, [this] { _deleting = std::make_unique<Owner>(); }});
    _server.DeleteUserContent(id, {_deleting.get(), changed});
}

void UserContentItemViewsMediator::Forget(int id) {
    Models::ShownTiles& shown = _tiles.home.Tiles;
    shown.Despawn(shown.Find<UserContentItemView>([id](const auto& tile) { return tile.Id == id; }));

    std::error_code ignored;
    // The path comes from the list entry, so it is read before the entry is erased below. A file
    // that cannot be removed is left behind without a message.
    const Path file = _userContent.GetUserContentById(id).FilePath;
    if (is_regular_file(file, ignored)) remove(file, ignored);
    std::erase_if(_userContent.UserContentList, [id](const auto& content) { return content.Id == id; });
}

} // namespace VRK::Views
