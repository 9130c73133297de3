/*
 * Shows, fills and resets the download bar of a tile, which is looked up by its path below the
 * tile's object on each call, so a template has to contain it there.
 */
#include "home/tiles/progress_tile_view.h"

#include "platform/ui/controls/slider.h"

namespace VRK::Views {

namespace {

constexpr std::string_view Bar = "Thumbnail/Progress";

} // namespace

void ProgressTileView::ShowProgressSlider(bool isShown) {
    Object().Child(Bar)->SetActive(isShown);
}

void ProgressTileView::UpdateProgressSlider(float percent) {
    Object().Get<Slider>(Bar)->SetValue(percent);
}

void ProgressTileView::ResetView() {
    TileView::ResetView();
    ShowProgress(std::nullopt);
}

} // namespace VRK::Views
