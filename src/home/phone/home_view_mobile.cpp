/*
 * Relays a tap on the logout button as a signal, and puts a title where the breadcrumbs were.
 */
#include "home/phone/home_view_mobile.h"

#include "core/signals/sign_in_signals.h"
#include "platform/scene/component_type.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(HomeViewMobile);

void HomeViewMobile::OnCreated() {
    HomeViewBase::OnCreated();
    Relay<SignOutClickCommandSignal>(_logoutButton->Clicked);
}

void HomeViewMobile::ShowTabTitle(const std::string& title) {
    Breadcrumbs().SetVisible(false);
    // The title may still be hidden here, so inactive children are searched too.
    _tabTitle->FindInChildren<Label>(Inactive::Include)->SetText(title);
    _tabTitle->SetActive(true);
}

} // namespace VRK::Views
