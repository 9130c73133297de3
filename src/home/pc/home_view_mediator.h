#pragma once

#include "home/pc/home_view_pc.h"
#include "home/screen/home_mediator_base.h"

namespace VRK::Views {

/// Runs the home screen of the PC interface: its side menus, tabs, breadcrumbs and choice of language.
class HomeViewMediator final : public HomeMediatorBase {
public:
    using HomeMediatorBase::HomeMediatorBase;

    void Initialize() override;

private:
    void ShowHomeScreen() override;
    void OnLevelEntered(CrumbLevel level, const std::string& name) override;

    void RunSideMenus();
    void RunTabs();
    /// The tab asks for its flag to be set, and the user menu hears of the flag and fills the grid.
    template <class Click, class Activate, class Changed>
    void RunTab(Models::HomeTab tab);
    void RunBreadcrumbs();
    void RunLanguages();

    void OnSubjectHyperlinkClick() const;
    void OnTopicHyperlinkClick() const;
    void OnSubtopicHyperlinkClick() const;
    void OnActivityHyperlinkClick() const;
    void UpdateLanguageDropdown() const;

    Ref<HomeViewPC> _view;
};

} // namespace VRK::Views
