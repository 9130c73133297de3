/*
 * Runs the download of a second model: a choice in the search starts a fetch, the cancel button
 * stands in for the toggle meanwhile, and `Downloaded` follows on success. Visibility goes through
 * `SetLoading`, which derives it from `_isOffered` and `_loading`.
 */
#include "viewer/phone/add_model_menu.h"

#include "platform/ui/controls/slider.h"

namespace VRK::Views {

AddModelMenu::AddModelMenu(const ViewerContext& viewer, const ContentViewMobile& screen)
    : _viewer(viewer),
      _toggle(screen.multimodelSearchButton->DropdownListToggle),
      _cancel(screen.cancelLoading),
      _search(viewer, screen) {
    _toggle->ValueChanged.Add(&_search, &ModelSearch::Reset);
    _search.Chosen.Add(this, &AddModelMenu::Load);
    _cancel->Clicked.Add(this, [this] {
        _viewer.fetcher.Cancel(_loading.value());
        SetLoading({});
    });
}

void AddModelMenu::SetOffered(bool isOffered) {
    _isOffered = isOffered;
    // Passing the present id back leaves a running download alone and merely applies the new
    // offer.
    SetLoading(_loading);
}

void AddModelMenu::Load(int assetId) {
    const Ref<Slider> progress = _cancel->Object().FindInChildren<Slider>(Inactive::Include);
    progress->SetValue(0);
    SetLoading(assetId);

    const auto end = [this, assetId](bool isDownloaded) {
        // Cleared before the event, so that a listener finds no load pending.
        SetLoading({});
        if (isDownloaded) Downloaded.Fire(assetId);
    };
    _viewer.fetcher.Fetch(assetId, {.progressed = {progress.Get(), &Slider::SetValue}, .ended = {this, end}});
}

void AddModelMenu::SetLoading(std::optional<int> assetId) {
    _loading = assetId;
    _toggle->SetOn(false);
    _toggle->Object().SetActive(_isOffered && !_loading);
    _cancel->Object().SetActive(_loading.has_value());
}

} // namespace VRK::Views
