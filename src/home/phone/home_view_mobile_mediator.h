#pragma once

#include <map>

#include "content/catalogue/meta_data_model.h"
#include "home/phone/back_history.h"
#include "home/phone/home_view_mobile.h"
#include "home/screen/home_mediator_base.h"

namespace VRK::Views {

/// Runs the home screen of the phone interface, where the catalogue is browsed level by level with a back button.
class HomeViewMobileMediator final : public HomeMediatorBase {
public:
    HomeViewMobileMediator(HomeViewBase::Factory& factory, SignalBus& signals, Models::HomeModel& home,
                           Models::ContentModel& content, Models::LocalizationModel& localization,
                           Models::UserLoginModel& user, ImageRecognitionLauncher& imageRecognition,
                           Models::MetaDataModel& metaData)
        : HomeMediatorBase(factory, signals, home, content, localization, user, imageRecognition),
          _metaData(metaData) {}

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
    /// After a list that did not come: the toggle of what the grid still shows is on again, silently.
    void MarkShownToggle();
    void OnRightMenuClick(bool isOn);
    void RunLanguages();
    /// The crumbs of the catalogue follow a change of language.
    void RenameCrumbs();

    void ShowGrades();
    void OnGradeSelected();
    void OnSearchShown(const ShowSearchAssetsCommandSignal& results);
    void ShowTitleOfTab(Models::HomeTab tab) const;
    std::string Counted(std::string_view key, std::size_t count) const;

    const Models::MetaDataModel& _metaData;
    Ref<HomeViewMobile> _view;
    std::optional<BackHistory> _history;
    /// The names of the levels from the subject down. There is room to show the last two.
    std::map<CrumbLevel, std::string> _path;
    bool _isHomeOn = true;
    bool _showsSearchResults = false;
};

} // namespace VRK::Views
