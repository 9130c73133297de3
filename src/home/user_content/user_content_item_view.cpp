/*
 * Turns the two buttons of a user content tile, the card itself and its delete button, into
 * signals that UserContentItemViewsMediator handles.
 */
#include "home/user_content/user_content_item_view.h"

#include "core/signals/user_content_signals.h"
#include "platform/scene/component_type.h"
#include "platform/ui/controls/button.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(UserContentItemView);

void UserContentItemView::OnFieldsSet() {
    TileView::OnFieldsSet();
    Object().Get<Button>("Actions/Button_Delete")->Clicked.Add(this, [this] {
        // Carries the tile, not its id; the mediator reads the id from it while handling the
        // signal.
        Signals().Fire(UserContentItemDeleteClickViewSignal{.UserContentItem = this});
    });
}

void UserContentItemView::SetDeletable(bool isDeletable) {
    Object().Child("Actions/Button_Delete")->SetActive(isDeletable);
}

void UserContentItemView::OnItemClick() {
    Signals().Fire(UserContentItemClickViewSignal{.Id = Id});
}

} // namespace VRK::Views
