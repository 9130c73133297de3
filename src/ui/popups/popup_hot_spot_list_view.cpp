/*
 * Builds one row per asset from a template and reports the chosen one through the callback that
 * came with the list. Both buttons of a row end in the same method and differ only in the flag
 * they pass.
 */
#include "ui/popups/popup_hot_spot_list_view.h"

#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "ui/tooltips/tooltip_events.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(HotSpotItemView);
VRK_REGISTER_COMPONENT(PopupHotSpotListView);

void PopupHotSpotListView::TranslateTooltips(const std::string& cultureCode) const {
    for (const auto& tooltip : Object().FindAllInChildren<TooltipEvents>()) tooltip->Translate(cultureCode);
}

void PopupHotSpotListView::InitHotSpotList(const std::vector<HotSpotEntry>& entries, Choice onChoice) {
    _onChoice = std::move(onChoice);
    for (const HotSpotEntry& entry : entries) AddRow(entry);
}

void PopupHotSpotListView::AddRow(const HotSpotEntry& entry) {
    const auto row = Instantiate(_template->Object(), _template->Object().Parent())->Get<HotSpotItemView>();
    row->mainButtonLabel->SetText(entry.Label);
    // The entry is captured by value, because the caller's list may be gone by the time of the
    // click.
    row->mainButton->Clicked.Add(this, [this, entry] { Choose(entry, false); });
    row->plusButton->Clicked.Add(this, [this, entry] { Choose(entry, true); });
    row->plusButton->Object().SetActive(entry.HasSecondButton);
    row->Object().SetActive(true);
}

void PopupHotSpotListView::Choose(const HotSpotEntry& entry, bool isPlus) {
    // The popup gives the keyboard back first, so whatever the callback opens can take it. The
    // callback doesn't wait for the closing animation.
    HideView();
    _onChoice(entry.AssetId, entry.AssetType, isPlus);
}

} // namespace VRK::Views
