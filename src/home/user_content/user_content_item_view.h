#pragma once

#include "home/tiles/tile_view.h"

namespace VRK::Views {

/// The tile of a picture or a video that a user has uploaded.
class UserContentItemView final : public TileView {
public:
    using Pool = ViewPool<UserContentItemView>;

    int Id = 0;

    /// Only one's own content can be deleted: what a teacher shares cannot.
    void SetDeletable(bool isDeletable);

private:
    void OnFieldsSet() override;
    void OnItemClick() override;

    VRK_COMPONENT(UserContentItemView, TileView)
};

} // namespace VRK::Views
