/*
 * Shows the entries and headers of the dropdown lists. An entry keeps the signal it was
 * constructed with and fires it when clicked, after closing whatever it was shown in.
 */
#include "activities/dropdowns/dropdown_views.h"

#include "home/assets/asset_menu_view.h"
#include "platform/scene/component_type.h"
#include "ui/panels/canvas_panel.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(DropdownActivityItemView);
VRK_REGISTER_COMPONENT(DropdownActivityItemMobileView);
VRK_REGISTER_COMPONENT(DropdownActivityHeaderMobileView);
VRK_REGISTER_COMPONENT(DropdownActivityContainerMobileView);

// AnySignal lets the same entry serve quizzes and puzzles without knowing which it starts.
void DropdownActivityItemView::Construct(const std::string& title, AnySignal clickSource) {
    _clickSource = std::move(clickSource);
    Object().Get<Label>("Text")->SetText(title);
    Object().Get<Button>()->Clicked.Add(this, &DropdownActivityItemView::OnClick);
}

void DropdownActivityItemView::OnClick() {
    Object().FindInParents<AssetMenuView>()->Close();
    Signals().Fire(_clickSource);
}

void DropdownActivityItemMobileView::OnClick() {
    const auto panel = Object().FindInParents<CanvasPanel>();
    // The signal waits until the panel hides. The handler is added before the close, so a hide
    // that happens during that call is not missed.
    panel->onHide.Add(this, [this] { Signals().Fire(_clickSource); });
    panel->CloseCanvasPanel();
}

void DropdownActivityHeaderMobileView::Construct(const std::string& title) {
    Object().Get<Label>("Text")->SetText(title);
}

} // namespace VRK::Views
