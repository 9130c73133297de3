/*
 * Joins the home view of the PC interface to the models and the signal bus. Signals from the view
 * are answered with command signals, and changes in the home model and the localization are
 * carried back to the view. Initialize sets all this up, and later work happens in the listeners.
 * The view is thus not changed by a click directly, but by the change of state that follows from
 * it.
 */
#include "home/pc/home_view_mediator.h"

#include "content/catalogue/category_names.h"
#include "core/services/device_info.h"
#include "core/signals/activity_signals.h"
#include "core/signals/application_signals.h"
#include "core/signals/browsing_signals.h"
#include "core/signals/language_signals.h"
#include "home/menus/menu_commands.h"

namespace VRK::Views {

using Models::HomeTab;

void HomeViewMediator::Initialize() {
    HomeMediatorBase::Initialize();
    _view = _screen.As<HomeViewPC>();
    if (!DeviceInfo::IsTablet()) _view->HideCameraControls();

    // Only after _view is set, since the side menus and the tabs register listeners on it at once.
    RunSideMenus();
    RunTabs();
    RunBreadcrumbs();
    RunLanguages();
}

void HomeViewMediator::ShowHomeScreen() {
    _signals.Fire(CreateLeftMenuCommandSignal{});
    _signals.Fire(SetMyTeacherVisibilityCommandSignal{});
    _signals.Fire(ShowHomeScreenCommandSignal{});
    // When this changes the flag of the tab, the listener in RunTab shows the row of tabs and
    // marks this one.
    _signals.Fire(ActivateHomeTabFavouritesCommandSignal{});
}

void HomeViewMediator::OnLevelEntered(CrumbLevel level, const std::string& name) {
    // A subject is where the tabs give way to the breadcrumbs. The grade gets its crumb here too,
    // ahead of the subject's own.
    if (level == CrumbLevel::Subject) {
        _view->Breadcrumbs().Show(CrumbLevel::Grade,
                                  Models::CategoryName(_localization, *_content.SelectedGrade()->Grade));
        _signals.Fire(DeactivateHomeTabsCommandSignal{});
        // Must follow the deactivation: the listener in RunTab shows the row at each change of a
        // flag, also when it goes off. The other way round, a tab that was active would bring the
        // row back.
        _view->SetHomeTabsVisibility(false);
    }
    _view->Breadcrumbs().Show(level, name);
    // A list of activities is also entered anew for a change of language, which is made in the open user menu.
    if (level < CrumbLevel::Activities) HideSideMenus(_signals);
}

void HomeViewMediator::RunSideMenus() {
    _signals.Subscribe<LeftMenuClickViewSignal>(this, [this](const LeftMenuClickViewSignal& click) {
        _signals.Fire(ShowLeftMenuCommandSignal{.IsEnabled = click.IsEnabled});
    });
    _signals.Subscribe<RightMenuClickViewSignal>(this, [this](const RightMenuClickViewSignal& click) {
        _signals.Fire(ShowRightMenuCommandSignal{.IsEnabled = click.IsEnabled});
    });
    // The toggles are set silently, so the model's answer does not come back as another click.
    // This is also how a command such as the one from HideSideMenus reaches them.
    _home.IsLeftMenuActive.Changed.Add(_view.Get(), &HomeViewPC::ShowLeftMenu);
    _home.IsRightMenuActive.Changed.Add(_view.Get(), &HomeViewPC::ShowRightMenu);

    // So that the entry of the selected subject leads back to it too, from a topic or from a search.
    _signals.Subscribe<SubjectMenuItemClickViewSignal>(this, [this] { _content.SetSelectedSubject(nullptr); });
}

// Click comes from the view, Activate asks for the tab, and Changed reports its flag going on or
// off. For HomeTab::Recent, HomeTabRecentClickViewSignal leads to
// ActivateHomeTabRecentCommandSignal; once the flag is on,
// RecentlyViewedClickFromHomeTabsViewSignal goes out with a Status of true.
template <class Click, class Activate, class Changed>
void HomeViewMediator::RunTab(HomeTab tab) {
    _signals.Subscribe<Click>(this, [this, tab] {
        // The flag of an active tab would not change, so nothing would follow from setting it
        // again; the click asks for the thumbnails instead.
        if (_home.IsTabActive(tab)) return _signals.Fire(AskForThumbnailsAgainCommandSignal{});
        _signals.Fire(Activate{});
    });
    _home.IsTabActive(tab).Changed.Add(this, [this, tab](bool isActive) {
        _signals.Fire(Changed{.Status = isActive});
        _view->SetHomeTabsVisibility(true);
        _view->SetHomeTabActive(tab, isActive);
    });
}

void HomeViewMediator::RunTabs() {
    RunTab<HomeTabFavouritesClickViewSignal, ActivateHomeTabFavouritesCommandSignal,
           FavoritesClickFromHomeTabsViewSignal>(HomeTab::Favourites);
    RunTab<HomeTabRecentClickViewSignal, ActivateHomeTabRecentCommandSignal, RecentlyViewedClickFromHomeTabsViewSignal>(
        HomeTab::Recent);
    RunTab<HomeTabMyContentClickViewSignal, ActivateHomeTabMyContentCommandSignal,
           MyContentViewedClickFromHomeTabsViewSignal>(HomeTab::MyContent);
    RunTab<HomeTabMyTeacherClickViewSignal, ActivateHomeTabMyTeacherCommandSignal,
           MyTeacherViewedClickFromHomeTabsViewSignal>(HomeTab::MyTeacher);

    // Shows or hides a single tab, whereas the signal below is for the whole row.
    _home.HomeTabMyTeacherVisible.Changed.Add(_view.Get(), &HomeViewPC::SetTabMyTeacherVisibility);
    _signals.Subscribe<SetHomeTabsVisibilityViewSignal>(
        this, [this](const SetHomeTabsVisibilityViewSignal& signal) { _view->SetHomeTabsVisibility(signal.Status); });
}

void HomeViewMediator::RunBreadcrumbs() {
    _signals.Subscribe<SubjectHyperlinkClickViewSignal>(this, &HomeViewMediator::OnSubjectHyperlinkClick);
    _signals.Subscribe<TopicHyperlinkClickViewSignal>(this, &HomeViewMediator::OnTopicHyperlinkClick);
    _signals.Subscribe<SubtopicHyperlinkClickViewSignal>(this, &HomeViewMediator::OnSubtopicHyperlinkClick);
    _signals.Subscribe<ActivityHyperlinkClickViewSignal>(this, &HomeViewMediator::OnActivityHyperlinkClick);
}

void HomeViewMediator::OnSubjectHyperlinkClick() const {
    const auto subject = _content.SelectedSubject();
    if (!subject) return;
    // The same command as for the entry in the left menu. That entry's view signal is not fired,
    // so the selected subject is not cleared first, and IsFromBreadcrumbs tells the command where
    // the click came from.
    _signals.Fire(SubjectMenuItemClickCommandSignal{
        .ParentId = subject->ParentGrade.lock()->Id, .Id = subject->Id, .IsFromBreadcrumbs = true});
}

void HomeViewMediator::OnTopicHyperlinkClick() const {
    const auto topic = _content.SelectedTopic();
    if (!topic) return;
    // The ids come from the selected node and its parent, so the parent must still exist; the
    // subtopic's crumb works alike.
    _signals.Fire(TopicItemClickCommandSignal{.ParentId = topic->ParentSubject.lock()->Id, .Id = topic->Id});
}

void HomeViewMediator::OnSubtopicHyperlinkClick() const {
    const auto subtopic = _content.SelectedSubtopic();
    if (!subtopic) return;
    _signals.Fire(SubtopicItemClickCommandSignal{.ParentId = subtopic->ParentTopic.lock()->Id, .Id = subtopic->Id});
}

void HomeViewMediator::OnActivityHyperlinkClick() const {
    // This signal carries no ids; the test only ignores the click when no activity has been
    // chosen.
    if (_content.SelectedChosenActivity.IsSelected) _signals.Fire(CreateActivitiesScreenCommandSignal{});
}

void HomeViewMediator::RunLanguages() {
    // Needed at each activation, because a change of language while the view is hidden does not
    // reach the dropdown.
    _signals.Subscribe<OnHomeActivatedViewSignal>(this, &HomeViewMediator::UpdateLanguageDropdown);
    _signals.Subscribe<OnChangeLanguageClickViewSignal>(this, [this](const OnChangeLanguageClickViewSignal& click) {
        if (_view->IsActiveAndEnabled())
            _signals.Fire(ChangeLanguageCommandSignal{.LanguageIndex = click.LanguageIndex});
    });
    _localization.OnLanguageChanged.Add(this, [this] {
        // The menu and the crumbs are renewed even while the view is hidden; the return further
        // down skips only the dropdown and the search.
        _signals.Fire(CreateLeftMenuCommandSignal{});
        for (const CrumbLevel level :
             {CrumbLevel::Grade, CrumbLevel::Subject, CrumbLevel::Topic, CrumbLevel::Subtopic}) {
            // A level with nothing selected has no name, and its crumb is left alone.
            if (const auto name = NameOfSelected(level)) _view->Breadcrumbs().Rename(level, *name);
        }
        if (!_view->IsActiveAndEnabled()) return;
        UpdateLanguageDropdown();
        // Which builds the grid anew, in the new language.
        _view->Search().Close();
    });
}

void HomeViewMediator::UpdateLanguageDropdown() const {
    _view->SetLanguages(_localization.LanguageNames(),
                        _localization.IndexOfLanguage(_localization.CurrentLanguageCultureCode()));
}

} // namespace VRK::Views
