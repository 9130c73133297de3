#pragma once

#include "home/screen/home_view_base.h"
#include "platform/ui/controls/toggle.h"

namespace VRK::Views {

/// The home screen of phones: a search field, the grid under a title or breadcrumbs, and five toggles at the bottom.
/// Their group reports a toggle that is tapped while it is on, too.
class HomeViewMobile final : public HomeViewBase {
public:
    Toggle& HomeToggle() const { return *_homeTabToggle; }
    Toggle& FavouritesToggle() const { return *_favoriteTabToggle; }
    Toggle& RecentToggle() const { return *_recentlyTabToggle; }
    Toggle& MyContentToggle() const { return *_myContentToggle; }
    /// Shows the user menu in place of the grid and the search field while it is on.
    Toggle& MenuToggle() const { return *_rightTabToggle; }
    Button& BackButton() const { return *_backButton; }
    Button& LanguageButton() const { return *_languageButton; }

    /// In place of the breadcrumbs.
    void ShowTabTitle(const std::string& title);
    void HideTabTitle() { _tabTitle->SetActive(false); }
    void SetLanguageName(const std::string& name) { _languageName->SetText(name); }

private:
    void OnCreated() override;

    Ref<Toggle> _homeTabToggle;
    Ref<Toggle> _favoriteTabToggle;
    Ref<Toggle> _recentlyTabToggle;
    Ref<Toggle> _myContentToggle;
    Ref<Toggle> _rightTabToggle;
    Ref<Button> _backButton;
    Ref<SceneObject> _tabTitle;
    Ref<Button> _languageButton;
    Ref<Label> _languageName;
    Ref<Button> _logoutButton;

    VRK_COMPONENT(HomeViewMobile, HomeViewBase, _homeTabToggle, _favoriteTabToggle, _recentlyTabToggle,
                  _myContentToggle, _rightTabToggle, _backButton, _tabTitle, _languageButton, _languageName,
                  _logoutButton)
};

} // namespace VRK::Views
