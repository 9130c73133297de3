/*
 * Connects an entry's button to its OnClick, and colours the entry by whether it is selected.
 */
#include "home/menus/menu_item_view.h"

#include "platform/scene/runtime.h"
#include "platform/templates/templates.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/text/label.h"

namespace VRK::Views {

namespace {

// Looked up at each call, so an entry keeps its old colours until it is next selected or
// deselected.
Color Themed(std::string_view token) {
    return Decode<Color>(Service<Templates>().Token(token));
}

} // namespace

void MenuItemView::OnCreated() {
    Object().Get<Button>()->Clicked.Add(this, &MenuItemView::OnClick);
}

void MenuItemView::SetText(const std::string& text) {
    Object().Get<Label>("Text")->SetText(text);
}

void MenuItemView::SetSelected(bool isSelected) {
    _isSelected = isSelected;
    Object().Get<Graphic>()->SetColor(Themed(isSelected ? "accent" : "clear"));
    // Goes over the direct children only, and each of them must have a Graphic.
    for (const auto& part : Object().Children()) part->Get<Graphic>()->SetColor(Themed(isSelected ? "ink" : "white"));
}

} // namespace VRK::Views
