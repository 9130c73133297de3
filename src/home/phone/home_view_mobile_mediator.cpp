/*
 * Ties the phone's toggles, back button and title line to the catalogue. Selections in the content
 * model come back as OnGradeSelected or OnLevelEntered, which turn them into crumbs, while lists
 * outside the catalogue get a title with a count instead. Two flags steer this:
 * _showsSearchResults keeps a grade selected from search results from replacing the grid, and
 * _isHomeOn tells a return to the home toggle from a second tap on it. The last shown category in
 * the home model decides which heading and toggle come back after a search or a failed list.
 */
#include "home/phone/home_view_mobile_mediator.h"

#include <fmt/format.h>

#include "content/catalogue/category_names.h"
#include "core/signals/application_signals.h"
#include "core/signals/browsing_signals.h"
#include "core/signals/popup_signals.h"
#include "core/signals/user_content_signals.h"
#include "platform/text/unicode.h"

namespace VRK::Views {

using Models::HomeTab;
namespace Keys = LocalizationConstants;

// The base class runs first because it creates the screen that is cast here. The history is made
// before the back button and the toggles get their handlers, which use it without checking that it
// is there.
void HomeViewMobileMediator::Initialize() {
    HomeMediatorBase::Initialize();
    _view = _screen.As<HomeViewMobile>();
    _history.emplace(_signals, _content);

    _content.OnGradeChanged.Add(this, &HomeViewMobileMediator::OnGradeSelected);
    _signals.Subscribe<ShowSearchAssetsCommandSignal>(this, &HomeViewMobileMediator::OnSearchShown);
    _view->BackButton().Clicked.Add(this, [this] {
        if (!_history->GoBack()) ShowGrades();
    });
    RunBottomToggles();
    RunLanguages();
    _signals.Subscribe<UserContentListFailedSignal>(this, &HomeViewMobileMediator::MarkShownToggle);
}

void HomeViewMobileMediator::ShowHomeScreen() {
    _signals.Fire(ShowHomeScreenCommandSignal{});
    ShowGrades();
}

void HomeViewMobileMediator::OnUserLogout() {
    HomeMediatorBase::OnUserLogout();
    _history->Clear();
    _path.clear();
    // A silent change does not reach OnHomeToggleClick, so _isHomeOn has to be set by hand.
    _view->HomeToggle().SetOnSilently(true);
    _isHomeOn = true;
}

// Leaves _path as it is: the next subject entered erases all of it, since no level above the
// subject is kept there.
void HomeViewMobileMediator::ShowGrades() {
    _showsSearchResults = false;
    _home.DeactivateTabs();
    _content.ClearSelectedCategories();
    _signals.Fire(CreateGradesContentCommandSignal{});
    _view->Search().Hide();
    _view->Breadcrumbs().Reset();
    _view->ShowTabTitle(Counted(Keys::GradesKey, _content.GetGrades().size()));
}

void HomeViewMobileMediator::OnGradeSelected() {
    // Opening an asset from one of these lists selects its grade.
    if (_home.IsTabActive(HomeTab::Favourites) || _home.IsTabActive(HomeTab::Recent) || _showsSearchResults) return;

    _signals.Fire(CreateSubjectsContentCommandSignal{});
    const Server::Grade& grade = *_content.SelectedGrade()->Grade;
    _view->HideTabTitle();
    _view->Breadcrumbs().Show(CrumbLevel::Grade, Models::CategoryName(_localization, grade));
    // Until a subject is entered, its place in the trail holds the number of subjects to choose
    // from.
    _view->Breadcrumbs().Show(CrumbLevel::Subject, Counted(Keys::SubjectsKey, grade.Subjects.size()));
}

void HomeViewMobileMediator::OnLevelEntered(CrumbLevel level, const std::string& name) {
    // Entering a level drops that level and all below it. With a subject, topic and subtopic in
    // the path, entering another topic leaves just the subject. The old entry has to go first,
    // because emplace would not overwrite it.
    _path.erase(_path.lower_bound(level), _path.end());
    BreadcrumbTrail& crumbs = _view->Breadcrumbs();
    if (_path.empty()) {
        crumbs.Show(CrumbLevel::Subject, name);
    } else {
        // The parent goes first, since showing a crumb takes away those to its right. The new name
        // is not in the path yet, so its last entry is the parent: entering a subtopic puts the
        // topic in the Subject place and the subtopic in the Topic place.
        crumbs.Show(CrumbLevel::Subject, _path.rbegin()->second);
        crumbs.Show(CrumbLevel::Topic, name);
    }
    _path.emplace(level, name);
    _view->HideTabTitle();
}

// Renames the stored path first and then the crumbs made from it, by the same rule as
// OnLevelEntered: the last name is in the Topic place and the one before it in the Subject place,
// or a lone name in the Subject place. Levels for which NameOfSelected gives nothing, such as the
// activities, keep the name they have.
void HomeViewMobileMediator::RenameCrumbs() {
    for (auto& [level, name] : _path) {
        if (const auto renamed = NameOfSelected(level)) name = *renamed;
    }
    BreadcrumbTrail& crumbs = _view->Breadcrumbs();
    if (const auto grade = NameOfSelected(CrumbLevel::Grade)) crumbs.Rename(CrumbLevel::Grade, *grade);
    if (_path.empty()) return;
    crumbs.Rename(_path.size() == 1 ? CrumbLevel::Subject : CrumbLevel::Topic, _path.rbegin()->second);
    if (_path.size() > 1) crumbs.Rename(CrumbLevel::Subject, std::next(_path.rbegin())->second);
}

// Activate is the signal that switches to the tab, and Chosen the one that tells it was picked. A
// tap on the tab that is already active sends neither, and only asks for the thumbnails again.
template <class Activate, class Chosen>
void HomeViewMobileMediator::RunTab(Toggle& toggle, HomeTab tab) {
    toggle.ValueChanged.Add(this, [this, tab](bool isOn) {
        if (!isOn) return;
        // Even for the active tab, since the language may have been changed in the menu.
        ShowTitleOfTab(tab);
        if (_home.IsTabActive(tab)) return _signals.Fire(AskForThumbnailsAgainCommandSignal{});
        _showsSearchResults = false;
        _signals.Fire(Activate{});
        _signals.Fire(Chosen{.Status = true});
    });
}

void HomeViewMobileMediator::RunBottomToggles() {
    _view->HomeToggle().ValueChanged.Add(this, &HomeViewMobileMediator::OnHomeToggleClick);
    RunTab<ActivateHomeTabFavouritesCommandSignal, FavoritesClickFromHomeTabsViewSignal>(_view->FavouritesToggle(),
                                                                                         HomeTab::Favourites);
    RunTab<ActivateHomeTabRecentCommandSignal, RecentlyViewedClickFromHomeTabsViewSignal>(_view->RecentToggle(),
                                                                                          HomeTab::Recent);
    RunTab<ActivateHomeTabMyContentCommandSignal, MyContentViewedClickFromHomeTabsViewSignal>(_view->MyContentToggle(),
                                                                                              HomeTab::MyContent);
    _view->MenuToggle().ValueChanged.Add(this, &HomeViewMobileMediator::OnRightMenuClick);
}

// Any category that is not one of the three lists belongs to the catalogue, so it falls to the
// home toggle.
void HomeViewMobileMediator::MarkShownToggle() {
    const AnySignal& shown = _home.LastShownCategory;
    Toggle& toggle = shown.Is<ShowFavouritesCommandSignal>()        ? _view->FavouritesToggle()
                     : shown.Is<ShowRecentlyViewedCommandSignal>()  ? _view->RecentToggle()
                     : shown.Is<ShowMyContentViewedCommandSignal>() ? _view->MyContentToggle()
                                                                    : _view->HomeToggle();
    // If the change were reported, the toggle's handler would run and load a list or go back to
    // the grades.
    toggle.SetOnSilently(true);
    _isHomeOn = &toggle == &_view->HomeToggle();
    // The title, or the breadcrumbs, of what is shown, as a search that ends brings them back.
    OnSearchEnded();
}

void HomeViewMobileMediator::OnHomeToggleClick(bool isOn) {
    // The old value tells two taps apart. Coming from Favourites, it is false, so the levels that
    // were open are gone through again; tapping Home while it is on finds true and stays at the
    // grades.
    const bool wasOn = std::exchange(_isHomeOn, isOn);
    if (!isOn) return;
    ShowGrades();
    if (!wasOn) _history->Replay();
}

void HomeViewMobileMediator::OnRightMenuClick(bool isOn) {
    _signals.Fire(ShowRightMenuCommandSignal{.IsEnabled = isOn});
    if (isOn) _content.ClearSelectedCategories();
    _view->Search().Hide();
}

void HomeViewMobileMediator::RunLanguages() {
    const auto showLanguage = [this] {
        _view->SetLanguageName(_localization.GetLanguageNameByCultureCode(_localization.CurrentLanguageCultureCode()));
    };
    _signals.Subscribe<OnHomeActivatedViewSignal>(this, showLanguage);
    _localization.OnLanguageChanged.Add(this, showLanguage);
    _localization.OnLanguageChanged.Add(this, &HomeViewMobileMediator::RenameCrumbs);

    _view->LanguageButton().Clicked.Add(
        this, [this] { _signals.Fire(PopupOverlaySignal{.Active = true, .Type = PopupOverlayType::LanguageBox}); });
}

void HomeViewMobileMediator::OnSearchShown(const ShowSearchAssetsCommandSignal& results) {
    _showsSearchResults = true;
    // Counts the assets that the content model returns for the ids, not the ids themselves.
    _view->ShowTabTitle(Counted(Keys::SearchResultsKey, _content.GetAssetsByIds(results.FoundedAssetIds).size()));
}

void HomeViewMobileMediator::OnSearchEnded() {
    // Cleared before anything is replayed, because OnGradeSelected ignores a grade while this flag
    // is on.
    _showsSearchResults = false;
    const AnySignal& shown = _home.LastShownCategory;
    if (shown.Is<CreateGradesContentCommandSignal>()) return ShowGrades();
    // What was opened from the results may have selected another grade.
    if (shown.Is<CreateSubjectsContentCommandSignal>()) return _history->Replay();
    if (shown.Is<ShowFavouritesCommandSignal>()) return ShowTitleOfTab(HomeTab::Favourites);
    if (shown.Is<ShowRecentlyViewedCommandSignal>()) return ShowTitleOfTab(HomeTab::Recent);
    if (shown.Is<ShowMyContentViewedCommandSignal>()) return ShowTitleOfTab(HomeTab::MyContent);

    // Below the subjects, the trail was merely hidden by the search and still has its crumbs, so
    // making it visible is enough.
    _view->HideTabTitle();
    HomeMediatorBase::OnSearchEnded();
}

void HomeViewMobileMediator::ShowTitleOfTab(HomeTab tab) const {
    switch (tab) {
        case HomeTab::Favourites:
            return _view->ShowTabTitle(Counted(Keys::FavouritesKey, _content.FavoriteAssets.size()));
        case HomeTab::Recent:
            // As many as the grid lists: views made since the sign-in count too.
            return _view->ShowTabTitle(
                Counted(Keys::RecentlyViewedKey, _content.GetRecentAssets(_metaData.MaxRecent).size()));
        default: return _view->ShowTabTitle(ToUpper(Translate(Keys::MyContentKey)));
    }
}

// Only the translated word is put in capitals: "Subjects" with a count of 7 gives "SUBJECTS (7)".
std::string HomeViewMobileMediator::Counted(std::string_view key, std::size_t count) const {
    return fmt::format("{} ({})", ToUpper(Translate(key)), count);
}

} // namespace VRK::Views
