#pragma once

#include "core/screens/view_base.h"
#include "home/thumbnails/thumbnail_view.h"
#include "platform/ui/fwd.h"

namespace VRK::Views {

/// The base of every tile of the home grid: a card with a picture and a title, which is one button. The templates are
/// made from the widgets of tiles.yaml.
class TileView : public ViewBase, public IThumbnailView {
public:
    const std::string& Title() const;
    /// Also names the tile's object. A title is never read as markup.
    void SetTitle(const std::string& title);
    /// Gives the title the size that the user has chosen, starting from the designed one.
    void ApplyFontSize();

    const std::string& ThumbnailUrl() const override { return _thumbnailUrl; }
    /// `CreateThumbnailsCommand` fetches it.
    void SetThumbnailUrl(std::string address) { _thumbnailUrl = std::move(address); }
    void SetThumbnail(std::shared_ptr<Texture> texture) override;
    /// The icon in the picture's corner; none for an empty name.
    void SetAssetType(const std::string& icon);

    /// Forgets what it stood for.
    virtual void ResetView();
    void OnDespawned() { ResetView(); }

protected:
    /// A tile finds its controls here, because the grid may be filled while the home screen is still hidden.
    void OnFieldsSet() override;
    virtual void OnItemClick() = 0;

private:
    Ref<Label> _title;
    Ref<Image> _thumbnail;
    float _defaultFontSize = 0;
    std::string _thumbnailUrl;

    VRK_FIELDS(TileView, ViewBase)
};

} // namespace VRK::Views
