/*
 * Fills a grid tile's card: its title, picture, corner icon and font size. OnFieldsSet has to run
 * first, since it finds the label and image that the other methods use. Tiles are reused, so
 * ResetView clears what the next user of the tile must not inherit.
 */
#include "home/tiles/tile_view.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/icon.h"
#include "platform/ui/text/label.h"
#include "ui/accessibility/font_size.h"

namespace VRK::Views {

void TileView::OnFieldsSet() {
    _title = Object().Get<Label>("Body/Title");
    _thumbnail = Object().Get<Image>("Thumbnail/Picture");
    // Read once, before any scaling: ApplyFontSize starts from this size each time, so repeated
    // calls do not add up.
    _defaultFontSize = _title->FontSize();
    Object().Get<Button>()->Clicked.Add(this, &TileView::OnItemClick);
}

const std::string& TileView::Title() const {
    return _title->Text();
}

void TileView::SetTitle(const std::string& title) {
    Object().SetName(title);
    _title->SetText(title);
}

void TileView::ApplyFontSize() {
    _title->SetFontSize(ScaledFontSize(_defaultFontSize));
}

void TileView::SetThumbnail(std::shared_ptr<Texture> texture) {
    // Placeholder and picture are never active together. Both tests come before the move below,
    // which leaves the pointer null.
    Object().Child("Thumbnail/Placeholder")->SetActive(!texture);
    _thumbnail->Object().SetActive(texture != nullptr);
    _thumbnail->SetTexture(std::move(texture));
}

void TileView::SetAssetType(const std::string& icon) {
    const auto badge = Object().Child("Thumbnail/Kind");
    badge->SetActive(!icon.empty());
    badge->Get<Icon>()->SetName(icon);
}

void TileView::ResetView() {
    _title->SetText({});
    // With the address gone, ThumbnailLoader no longer matches this tile to a picture that arrives
    // late.
    SetThumbnailUrl({});
    SetThumbnail(nullptr);
}

} // namespace VRK::Views
