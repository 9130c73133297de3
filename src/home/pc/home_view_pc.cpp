/*
 * Relays the events of the screen's controls to the signal bus, and changes the controls when told
 * to. It draws no conclusions of its own: a click on a tab only fires a signal, and the tab looks
 * active once SetHomeTabActive is called.
 */
#include "home/pc/home_view_pc.h"

#include "core/signals/browsing_signals.h"
#include "core/signals/language_signals.h"
#include "platform/scene/component_type.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(HomeViewPC);

using Models::HomeTab;

void HomeViewPC::OnCreated() {
    HomeViewBase::OnCreated();
    // These three pass on the control's new value, which the mediator reads as IsEnabled or
    // LanguageIndex.
    Relay<LeftMenuClickViewSignal>(_leftMenuToggle->ValueChanged);
    Relay<RightMenuClickViewSignal>(_rightMenuToggle->ValueChanged);
    Relay<OnChangeLanguageClickViewSignal>(_languageDropdown->ValueChanged);

    Relay<HomeTabFavouritesClickViewSignal>(TabOf(HomeTab::Favourites).Clicked);
    Relay<HomeTabRecentClickViewSignal>(TabOf(HomeTab::Recent).Clicked);
    Relay<HomeTabMyContentClickViewSignal>(TabOf(HomeTab::MyContent).Clicked);
    Relay<HomeTabMyTeacherClickViewSignal>(TabOf(HomeTab::MyTeacher).Clicked);

    const SceneObject& crumbs = Breadcrumbs().Object();
    // The buttons are found by name, so these must match the names in the scene. The grade's crumb
    // is not relayed and leads nowhere.
    Relay<SubjectHyperlinkClickViewSignal>(crumbs.Get<Button>("Subject")->Clicked);
    Relay<TopicHyperlinkClickViewSignal>(crumbs.Get<Button>("Topic")->Clicked);
    Relay<SubtopicHyperlinkClickViewSignal>(crumbs.Get<Button>("Subtopic")->Clicked);
    Relay<ActivityHyperlinkClickViewSignal>(crumbs.Get<Button>("Activities")->Clicked);
}

// Touches this tab alone, so the tab that was active before needs its own call with false.
void HomeViewPC::SetHomeTabActive(HomeTab tab, bool isActive) {
    const SceneObject& button = TabOf(tab).Object();
    button.Get<Label>("Title")->SetColor(isActive ? _homeTabActive : _homeTabInactive);
    button.Child("Underline")->SetActive(isActive);
}

void HomeViewPC::SetTabMyTeacherVisibility(bool isShown) {
    TabOf(HomeTab::MyTeacher).Object().SetActive(isShown);
}

void HomeViewPC::SetLanguages(std::vector<std::string> names, int current) {
    // Skipped for equal names, so that activating the screen again does not rebuild the list. It
    // comes before the value, which is an index into the new names.
    if (names != _languageDropdown->Options()) _languageDropdown->SetOptions(std::move(names));
    // Silently, or the choice would be relayed as if the user had asked for another language.
    if (current >= 0) _languageDropdown->SetValueSilently(current);
}

void HomeViewPC::HideCameraControls() {
    ImageRecognitionButton().Object().SetActive(false);
    _arModeToggle->SetActive(false);
}

} // namespace VRK::Views
