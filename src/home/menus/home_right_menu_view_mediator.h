#pragma once

#include "content/catalogue/meta_data_model.h"
#include "content/user_content/user_content_app_model.h"
#include "core/settings/service_settings.h"
#include "core/signals/home_signals.h"
#include "home/home_model.h"
#include "home/menus/accessibility_menu_mediator.h"
#include "home/menus/menu_item_view.h"

namespace VRK::Views {

/// Answers the entries of the user menu, and fills the grid for a tab that has been chosen there or anywhere else.
class HomeRightMenuViewMediator final : public Owner, public IInitializable {
public:
    HomeRightMenuViewMediator(SignalBus& signals, Models::HomeModel& home, Models::LocalizationModel& localization,
                              Models::MetaDataModel& metaData, Models::UserLoginModel& user,
                              Models::UserContentAppModel& userContent, SiteSettings& sites,
                              AccessibilityMenuMediator& accessibility)
        : _signals(signals),
          _home(home),
          _localization(localization),
          _metaData(metaData),
          _user(user),
          _userContent(userContent),
          _sites(sites),
          _accessibility(accessibility) {}

    void Initialize() override;

private:
    /// The entry asks for the tab's flag to be set. The home screen tells when it has been, and then `Show` is fired.
    template <class Click, class Activate, class Chosen, class Show>
    void RunTab(Models::HomeTab tab);
    /// After a list that did not come: the tab and the entry of what the grid still shows are marked, so that the
    /// list's own can be tapped again.
    void MarkShownTab();
    void OnSaveRightMenuItem(const SaveRightMenuItemViewSignal& signal);
    void RefreshEntries();
    std::string MetaDataCaption() const;
    void OnMetaDataClick() const;
    void OnSignOutClick() const;

    SignalBus& _signals;
    Models::HomeModel& _home;
    Models::LocalizationModel& _localization;
    const Models::MetaDataModel& _metaData;
    const Models::UserLoginModel& _user;
    Models::UserContentAppModel& _userContent;
    const SiteSettings& _sites;
    AccessibilityMenuMediator& _accessibility;

    /// Empty until the menu is first opened. The phone has no teacher's entry.
    Ref<MenuItemView> _myTeacherEntry;
    Ref<MenuItemView> _metaDataEntry;
};

} // namespace VRK::Views
