#pragma once

#include <map>

#include "home/phone/back_history.h"
#include "home/phone/home_view_mobile.h"
#include "home/screen/home_mediator_base.h"

namespace VRK::Views {

/// Runs the home screen of the phone interface, where the catalogue is browsed level by level with a back button.
class HomeViewMobileMediator final : public HomeMediatorBase {
public:
    using HomeMediatorBase::HomeMediatorBase;

    void Initialize() override;

private:
    void ShowHomeScreen() override;
    void OnLevelEntered(CrumbLevel level, const std::string& name) override;
    void OnSearchEnded() override;
    void OnUserLogout() override;

    void RunBottomToggles();
    template <class Activate, class Chosen>
    void RunTab(Toggle& toggle, Models::HomeTab tab);
    void OnHomeToggleClick(bool isOn);
    void OnRightMenuClick(bool isOn);
    void RunLanguages();

    void ShowGrades();
    void OnGradeSelected();
    void OnSearchShown(const ShowSearchAssetsCommandSignal& results);
    void ShowTitleOfTab(Models::HomeTab tab) const;
    std::string Counted(std::string_view key, std::size_t count) const;

    Ref<HomeViewMobile> _view;
    std::optional<BackHistory> _history;
    /// The names of the levels from the subject down. There is room to show the last two.
    std::map<CrumbLevel, std::string> _path;
    bool _isHomeOn = true;
    bool _showsSearchResults = false;
};

} // namespace VRK::Views
