#include "home/screen/home_mediator_base.h"

#include "core/signals/application_signals.h"
#include "core/signals/browsing_signals.h"
#include "core/signals/sign_in_signals.h"

namespace VRK::Views {

void HomeMediatorBase::Initialize() {
    _screen = _factory.Create();
    _screen->Breadcrumbs().Reset();
    _signals.Fire(RegisterScreenCommandSignal{.ScreenName = WindowConstants::Home, .ScreenObject = _screen->Object()});
    _signals.Fire(_screen->ContentPanels());

    AnswerView();
    FollowCatalogue();

    _signals.Subscribe<OnLoginSuccessCommandSignal>(
        this, [this] { _screen->SetUserName(_user.FirstLetter(), _user.Firstname(), _user.Lastname()); });
    _user.OnUserLogout.Add(this, &HomeMediatorBase::OnUserLogout);
    // The viewer's search sets the flag too, and what that fails to find is no news of this grid.
    _home.ShowNoSearchResults.Changed.Add(
        this, [this](bool isShown) { _screen->ShowNoSearchResults(isShown && _screen->IsActiveAndEnabled()); });
}

void HomeMediatorBase::AnswerView() {
    _signals.Subscribe<OnHomeActivatedViewSignal>(
        this, [this] { _signals.Fire(OpenTermCommandSignal{.IsAcceptable = true}); });
    _signals.Subscribe<CloseAppClickViewSignal>(this, [this] { _signals.Fire(CloseAppCommandSignal{}); });
    _signals.Subscribe<SearchChangedViewSignal>(this, &HomeMediatorBase::OnSearchChanged);
    // Only once there are results: a search that fails leaves the grid as it is.
    _signals.Subscribe<ShowSearchAssetsCommandSignal>(this, [this] { _screen->Breadcrumbs().SetVisible(false); });
    _signals.Subscribe<HideSearchInputViewSignal>(this, [this] { _screen->Search().Hide(); });
    _signals.Subscribe<ResetAllBreadcrumbsViewSignal>(this, [this] { _screen->Breadcrumbs().Reset(); });
    _screen->ImageRecognitionButton().Clicked.Add(&_imageRecognition, &ImageRecognitionLauncher::Start);
}

void HomeMediatorBase::FollowCatalogue() {
    _content.OnContentModelChanged.Add(this, &HomeMediatorBase::ShowHomeScreen);
    _content.OnSubjectChanged.Add(this, [this] {
        ShowCategory(CreateTopicsContentCommandSignal{}, CrumbLevel::Subject,
                     _content.SelectedSubject()->Subject->name);
    });
    _content.OnTopicChanged.Add(this, [this] {
        ShowCategory(CreateSubtopicsContentCommandSignal{}, CrumbLevel::Topic, _content.SelectedTopic()->Topic->name);
    });
    _content.OnSubtopicChanged.Add(this, [this] {
        ShowCategory(CreateAssetsCommandSignal{}, CrumbLevel::Subtopic, _content.SelectedSubtopic()->Subtopic->name);
    });
    _content.OnActivityChanged.Add(this, &HomeMediatorBase::OnActivityChanged);
    _content.OnChosenActivityChanged.Add(this, [this] {
        OnLevelEntered(CrumbLevel::ChosenActivity, Translate(_content.SelectedChosenActivity.ActivityName));
    });
    _content.OnCategoryWithHeadersChanged.Add(_screen.Get(), &HomeViewBase::ShowCategoryWithHeaders);
}

void HomeMediatorBase::ShowCategory(const AnySignal& gridSignal, CrumbLevel level, const std::string& name) {
    // Or the end of a search would put the last category's activity tiles on this one.
    _home.LastShownActivity = {};
    _signals.Fire(gridSignal);
    _screen->Search().Hide();
    OnLevelEntered(level, name);
}

void HomeMediatorBase::OnActivityChanged() {
    // Such a category lists its kinds of activity itself, so there is no level between.
    if (_content.HasCategoryOnlyOwnAssets()) return;
    OnLevelEntered(CrumbLevel::Activities, Translate(LocalizationConstants::ActivitiesKey));
}

void HomeMediatorBase::OnSearchChanged(const SearchChangedViewSignal& signal) {
    if (signal.SearchValue.empty()) {
        _signals.Fire(ShowLastShownCategoryCommandSignal{});
        OnSearchEnded();
    } else {
        _signals.Fire(GetSearchAssetsCommandSignal{.SearchValue = signal.SearchValue,
                                                   .CultureCode = _localization.CurrentLanguageCultureCode()});
    }
}

void HomeMediatorBase::OnUserLogout() {
    _screen->Search().Hide();
    _screen->Breadcrumbs().Reset();
}

} // namespace VRK::Views
