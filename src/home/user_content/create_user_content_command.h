/*
 * Makes one tile for each entry of the fetched user content list, taken from a pool and placed in
 * the grid, or marks the grid as empty when the list has none. Only the address of a picture is
 * set here; CreateThumbnailsCommand loads it.
 */
#pragma once

#include "content/user_content/user_content_app_model.h"
#include "core/settings/template_settings.h"
#include "home/home_command.h"
#include "home/user_content/user_content_item_view.h"

namespace VRK::Commands {

/// Fills the grid with the list of user content that was fetched last.
class CreateUserContentCommand final : public HomeCommand {
public:
    CreateUserContentCommand(Models::HomeModel& home, Models::UserContentAppModel& userContent,
                             AssetItemResources& icons, Views::UserContentItemView::Pool& pool)
        : HomeCommand(home), _userContent(userContent), _icons(icons), _pool(pool) {}

    void Execute() override {
        if (_userContent.GetUserContentList().empty()) {
            using enum Models::EmptyGrid;
            // The loop below then has nothing to do. The kind of empty grid tells a teacher's
            // shared content from the user's own.
            _home.ShowsEmptyGrid.Set(_userContent.IsTeacherContent ? NoTeacherContent : NoContent);
        }
        for (const Models::UserContent& content : _userContent.GetUserContentList()) {
            const auto tile = _home.Tiles.Spawn(_pool, _home.AssetsContent);
            // TileView::ResetView clears neither the id nor the state of the delete button, so a
            // tile from the pool may still carry old ones until they are set here.
            tile->Id = content.Id;
            tile->SetTitle(content.Name);
            tile->SetThumbnailUrl(content.ThumbnailUrl);
            tile->SetAssetType(_icons.IconOfUserContent(content.ContentTypeId));
            tile->SetDeletable(!_userContent.IsTeacherContent);
        }
    }

private:
    const Models::UserContentAppModel& _userContent;
    const AssetItemResources& _icons;
    Views::UserContentItemView::Pool& _pool;
};

} // namespace VRK::Commands
