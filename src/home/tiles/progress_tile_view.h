#pragma once

#include "home/grid/downloadable_tile.h"
#include "home/tiles/tile_view.h"

namespace VRK::Views {

/// A tile with a bar along the foot of its picture, for the download that it waits for.
class ProgressTileView : public TileView, public IDownloadableTile {
public:
    void ShowProgressSlider(bool isShown) override;
    void UpdateProgressSlider(float percent) override;
    void ResetView() override;

    VRK_FIELDS(ProgressTileView, TileView)
};

} // namespace VRK::Views
