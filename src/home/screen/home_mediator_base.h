#pragma once

#include "content/localization/localization_model.h"
#include "core/signals/search_signals.h"
#include "home/home_model.h"
#include "home/screen/home_view_base.h"
#include "home/screen/image_recognition_launcher.h"
#include "platform/di/life_cycle.h"

namespace VRK::Views {

/// Makes the home screen and does for it what is the same on both interfaces: it builds the grid of whatever is
/// selected in the catalogue, runs searches, and asks for the terms to be accepted whenever the screen is shown.
class HomeMediatorBase : public Owner, public IInitializable {
public:
    HomeMediatorBase(HomeViewBase::Factory& factory, SignalBus& signals, Models::HomeModel& home,
                     Models::ContentModel& content, Models::LocalizationModel& localization,
                     Models::UserLoginModel& user, ImageRecognitionLauncher& imageRecognition)
        : _signals(signals),
          _home(home),
          _content(content),
          _localization(localization),
          _user(user),
          _factory(factory),
          _imageRecognition(imageRecognition) {}

    void Initialize() override;

protected:
    /// The catalogue of a new sign-in has been built.
    virtual void ShowHomeScreen() = 0;
    /// The user has gone to a subject or below it, and the grid shows it.
    virtual void OnLevelEntered(CrumbLevel level, const std::string& name) = 0;
    /// The grid shows again what it did before the search.
    virtual void OnSearchEnded() { _screen->Breadcrumbs().SetVisible(true); }
    /// Nothing of one user may be left for the next.
    virtual void OnUserLogout();
    void ShowEmptyGrid(Models::EmptyGrid empty) const;
    /// The name of the selected grade, subject, topic or subtopic in the current language; none for other levels.
    std::optional<std::string> NameOfSelected(CrumbLevel level) const;

    std::string Translate(std::string_view key) const { return _localization.GetCurrentSystemTranslations(key); }

    SignalBus& _signals;
    Models::HomeModel& _home;
    Models::ContentModel& _content;
    Models::LocalizationModel& _localization;
    Models::UserLoginModel& _user;
    Ref<HomeViewBase> _screen;

private:
    void AnswerView();
    void FollowCatalogue();
    void ShowCategory(const AnySignal& gridSignal, CrumbLevel level, const std::string& name);
    void OnActivityChanged();
    void OnSearchChanged(const SearchChangedViewSignal& signal);

    HomeViewBase::Factory& _factory;
    ImageRecognitionLauncher& _imageRecognition;
};

} // namespace VRK::Views
