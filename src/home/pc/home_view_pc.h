#pragma once

#include "home/home_model.h"
#include "home/screen/home_view_base.h"
#include "platform/ui/controls/dropdown.h"

namespace VRK::Views {

/// The home screen of tablets and Chromebooks: a top bar, two side menus, and tabs or breadcrumbs over the grid.
class HomeViewPC final : public HomeViewBase {
public:
    void ShowLeftMenu(bool isShown) { _leftMenuToggle->SetOnSilently(isShown); }
    void ShowRightMenu(bool isShown) { _rightMenuToggle->SetOnSilently(isShown); }

    void SetHomeTabsVisibility(bool areShown) { _tabsPanel->SetActive(areShown); }
    void SetHomeTabActive(Models::HomeTab tab, bool isActive);
    void SetTabMyTeacherVisibility(bool isShown);

    /// A negative `current` leaves the choice as it is.
    void SetLanguages(std::vector<std::string> names, int current);
    /// For a device without a camera on its back.
    void HideCameraControls();

private:
    void OnCreated() override;
    Button& TabOf(Models::HomeTab tab) const { return *_tabs.at(static_cast<std::size_t>(tab)); }

    /// These two show their menus while they are on.
    Ref<Toggle> _leftMenuToggle;
    Ref<Toggle> _rightMenuToggle;
    Ref<SceneObject> _tabsPanel;
    /// In the order of `HomeTab`.
    std::vector<Ref<Button>> _tabs;
    Color _homeTabActive;
    Color _homeTabInactive;
    Ref<Dropdown> _languageDropdown;
    Ref<SceneObject> _arModeToggle;

    VRK_COMPONENT(HomeViewPC, HomeViewBase, _leftMenuToggle, _rightMenuToggle, _tabsPanel, _tabs, _homeTabActive,
                  _homeTabInactive, _languageDropdown, _arModeToggle)
};

} // namespace VRK::Views
