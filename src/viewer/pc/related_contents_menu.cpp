/*
 * Fills the drop-down with one entry for each related asset and raises `Chosen` when an entry or
 * its plus button is clicked. `Show` rebuilds the entries and keeps their captions by asset id;
 * `SetLanguage` later rewrites just those captions, so a new language needs no new buttons or
 * handlers.
 */
#include "viewer/pc/related_contents_menu.h"

#include "core/constants/content_constants.h"
#include "platform/ui/text/icon.h"

namespace VRK::Views {

void RelatedContentsMenu::Show(int assetId) {
    _dropdown->ClearDropdownToggle();
    _captions.clear();

    for (const RelatedAsset& asset : KnownRelatedAssets(_viewer, assetId)) {
        const Ref<Button> open = _dropdown->CreateAssociatedContentButton(
            _viewer.texts.GetAssociatedContentTranslation(asset.assetId, _viewer.texts.Culture()));
        open->Object().Get<Icon>("Icon")->SetName(_viewer.view.GetSpriteType(asset.type));
        // The asset is captured by value, since the loop's reference is gone long before a click.
        open->Clicked.Add(this, [this, asset] { Chosen.Fire(asset, false); });
        _captions[asset.assetId] = CaptionOf(open->Object());

        const Ref<Button> plus = open->Object().Parent()->Get<Button>("X_Button_Plus");
        plus->Object().SetActive(asset.type == AssetTypeConstants::Type_3D_Model);
        plus->Clicked.Add(this, [this, asset] { Chosen.Fire(asset, true); });
    }
    _dropdown->DropdownListToggle->Object().SetActive(!_captions.empty());
}

void RelatedContentsMenu::SetLanguage(const std::string& culture) const {
    for (const auto& [assetId, caption] : _captions) {
        caption->SetText(_viewer.texts.GetAssociatedContentTranslation(assetId, culture));
    }
}

} // namespace VRK::Views
