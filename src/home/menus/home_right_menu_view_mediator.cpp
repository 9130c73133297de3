/*
 * Connects the entries of the user menu with the tabs of the home screen and keeps both marked
 * alike. A click only asks for a tab to be activated; the grid is filled when the home screen
 * reports the tab as chosen, so a tab tapped elsewhere takes the same path. The entry selected in
 * `MenuItems` is the shared guard that stops a tab already shown from being loaded again. When a
 * list fails to arrive, the marks return to what `LastShownCategory` names.
 */
#include "home/menus/home_right_menu_view_mediator.h"

#include "core/constants/localization_constants.h"
#include "core/constants/server_constants.h"
#include "core/signals/application_signals.h"
#include "core/signals/catalogue_signals.h"
#include "core/signals/search_signals.h"
#include "core/signals/sign_in_signals.h"
#include "core/signals/user_content_signals.h"
#include "home/menus/menu_commands.h"
#include "platform/base/strings.h"

namespace VRK::Views {

using Models::HomeTab;
namespace Keys = LocalizationConstants;

namespace {

// The names must stand in the order of `HomeTab`, whose value is the index: `MyContent` is 2 and
// gives the third name, `MyContentKey`.
std::string_view EntryOf(HomeTab tab) {
    constexpr std::array<std::string_view, Models::HomeTabs.size()> Names{Keys::FavouritesKey, Keys::RecentlyViewedKey,
                                                                          Keys::MyContentKey, Keys::MyTeacherKey};
    return Names[static_cast<std::size_t>(tab)];
}

} // namespace

// For Favourites, a click fires the activate command, the home screen answers with the `Chosen`
// signal and its `Status` true, and only then are the favourites requested and the entry selected.
template <class Click, class Activate, class Chosen, class Show>
void HomeRightMenuViewMediator::RunTab(HomeTab tab) {
    _signals.Subscribe<Click>(this, [this, tab] {
        if (!_home.MenuItems.IsSelected(EntryOf(tab))) _signals.Fire(Activate{});
    });
    _signals.Subscribe<Chosen>(this, [this, tab](const Chosen& chosen) {
        // A tab that is switched off reports too, with `Status` false, and must not load anything.
        // The second test lets `MarkShownTab` set a tab without a new fetch, as it selects the
        // entry beforehand.
        if (!chosen.Status || _home.MenuItems.IsSelected(EntryOf(tab))) return;
        _signals.Fire(Show{});
        _signals.Fire(HideSearchInputViewSignal{});
        HideSideMenus(_signals);
        _home.MenuItems.Select(EntryOf(tab));
    });
}

void HomeRightMenuViewMediator::Initialize() {
    RunTab<FavoritesClickViewSignal, ActivateHomeTabFavouritesCommandSignal, FavoritesClickFromHomeTabsViewSignal,
           ShowFavouritesCommandSignal>(HomeTab::Favourites);
    RunTab<RecentlyViewedClickViewSignal, ActivateHomeTabRecentCommandSignal, RecentlyViewedClickFromHomeTabsViewSignal,
           ShowRecentlyViewedCommandSignal>(HomeTab::Recent);
    RunTab<MyContentClickViewSignal, ActivateHomeTabMyContentCommandSignal, MyContentViewedClickFromHomeTabsViewSignal,
           GetUserContentCommandSignal>(HomeTab::MyContent);
    RunTab<RightMenuMyTeacherClickViewSignal, ActivateHomeTabMyTeacherCommandSignal,
           MyTeacherViewedClickFromHomeTabsViewSignal, GetTeacherContentCommandSignal>(HomeTab::MyTeacher);

    // By now the entry of the failed list is selected, and without this its next click would be
    // ignored.
    _signals.Subscribe<UserContentListFailedSignal>(this, &HomeRightMenuViewMediator::MarkShownTab);
    _signals.Subscribe<SaveRightMenuItemViewSignal>(this, &HomeRightMenuViewMediator::OnSaveRightMenuItem);
    _signals.Subscribe<MetaDataClickViewSignal>(this, &HomeRightMenuViewMediator::OnMetaDataClick);
    _signals.Subscribe<ChangePasswordClickViewSignal>(this, [this] {
        _signals.Fire(OpenUrlCommandSignal{.Url = _sites.Account + ServerConstants::ChangePasswordUrl});
    });
    _signals.Subscribe<SignOutClickViewSignal>(this, &HomeRightMenuViewMediator::OnSignOutClick);

    // The language matters as well, because the caption of the metadata entry depends on it.
    _home.IsRightMenuActive.Changed.Add(this, &HomeRightMenuViewMediator::RefreshEntries);
    _localization.OnLanguageChanged.Add(this, &HomeRightMenuViewMediator::RefreshEntries);
}

// `tab` stays empty when the grid came from the catalogue or nothing has been shown yet.
void HomeRightMenuViewMediator::MarkShownTab() {
    const AnySignal& shown = _home.LastShownCategory;
    std::optional<HomeTab> tab;
    if (shown.Is<ShowFavouritesCommandSignal>()) tab = HomeTab::Favourites;
    if (shown.Is<ShowRecentlyViewedCommandSignal>()) tab = HomeTab::Recent;
    if (shown.Is<ShowMyContentViewedCommandSignal>()) {
        tab = _userContent.IsTeacherContent ? HomeTab::MyTeacher : HomeTab::MyContent;
    }
    // Clears the marks of the failed list first, so that at most one tab and one entry are marked
    // afterwards.
    _home.DeactivateTabs();
    _home.MenuItems.Deselect();
    // The catalogue's grid has no tabs over it.
    if (!tab) return _signals.Fire(SetHomeTabsVisibilityViewSignal{.Status = false});
    // The entry first, so that the tab does not have the grid built again.
    _home.MenuItems.Select(EntryOf(*tab));
    _home.IsTabActive(*tab).Set(true);
}

void HomeRightMenuViewMediator::OnSaveRightMenuItem(const SaveRightMenuItemViewSignal& signal) {
    _home.MenuItems.Register(signal.MenuItemName, signal.MenuItem);
    // These two are kept apart from the registered items because `RefreshEntries` shows or hides
    // them.
    if (signal.MenuItemName == Keys::MyTeacherKey) _myTeacherEntry = signal.MenuItem.As<MenuItemView>();
    if (signal.MenuItemName == Keys::MetaDataKey) _metaDataEntry = signal.MenuItem.As<MenuItemView>();
}

void HomeRightMenuViewMediator::RefreshEntries() {
    // Also called when the menu closes or the language changes behind a closed menu; the next
    // opening catches up.
    if (!_home.IsRightMenuActive) return;

    for (const HomeTab tab : Models::HomeTabs) {
        if (_home.IsTabActive(tab)) _home.MenuItems.Select(EntryOf(tab));
    }
    if (_myTeacherEntry) _myTeacherEntry->Object().SetActive(!_user.IsTeacher());
    if (_metaDataEntry) {
        _metaDataEntry->Object().SetActive(_metaData.Link.has_value());
        _metaDataEntry->SetText(MetaDataCaption());
    }
}

std::string HomeRightMenuViewMediator::MetaDataCaption() const {
    // The current language wins, then the fallback culture, then the app's own translation. If
    // `LinkLocal` has a caption for the fallback culture alone, the second round returns it.
    for (const std::string& culture : {_localization.CurrentLanguageCultureCode(), _localization.FallbackCultureCode}) {
        if (const auto caption = _metaData.LinkLocal.find(culture); caption != _metaData.LinkLocal.end()) {
            return caption->second;
        }
    }
    return _localization.GetCurrentSystemTranslations(Keys::MetaDataKey);
}

void HomeRightMenuViewMediator::OnMetaDataClick() const {
    if (!_metaData.Link) return;
    // The link is a template whose placeholders are filled at each click, so a language changed
    // since the menu opened is respected.
    const std::string url = ReplaceAll(_metaData.Link->Uri, "{token}", _user.BareToken());
    _signals.Fire(
        OpenUrlCommandSignal{.Url = ReplaceAll(url, "{culture}", _localization.CurrentLanguageCultureCode())});
}

void HomeRightMenuViewMediator::OnSignOutClick() const {
    // Called directly rather than by signal, since it also puts the block's controls back, and
    // does so without speech.
    _accessibility.ResetSettings();
    _signals.Fire(SignOutClickCommandSignal{});
}

} // namespace VRK::Views
