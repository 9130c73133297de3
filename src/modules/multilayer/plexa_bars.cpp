/*
 * Wires the controls of the module's PC and phone bars to its screens and signals. On the PC bar,
 * toggles show and hide screens from GuiScreens; Languages, Labels and Layers close one another,
 * while the color picker stands apart. On the phone bar, a landscape and a portrait copy of the
 * same controls are joined into groups, so that a switch in one layout carries over to the other,
 * and the screen's shape decides which copy is shown. Recording signals block the close buttons of
 * both bars, and language events refill the texts.
 */
#include "modules/multilayer/plexa_bars.h"

#include "core/constants/server_constants.h"
#include "core/screens/module_entry_point.h"
#include "core/services/async_processor_service.h"
#include "core/signals/application_signals.h"
#include "modules/framework/utilities/utilities.h"
#include "modules/multilayer/plexa_lists.h"
#include "modules/multilayer/plexa_panels.h"
#include "platform/scene/component_type.h"

namespace VRK::Modules::Plexa {

VRK_REGISTER_COMPONENT(UiControlElementsPanelApplicationController);
VRK_REGISTER_COMPONENT(UiControlElementsPanelSceneController);
VRK_REGISTER_COMPONENT(UiControlElementsPanelAdditionalController);
VRK_REGISTER_COMPONENT(UiControlElementsPanelInformationalController);
VRK_REGISTER_COMPONENT(UiControlElementsController);
VRK_REGISTER_COMPONENT(GuiControlElementsSimpleController);
VRK_REGISTER_COMPONENT(UiControlElementsMobileController);
VRK_REGISTER_COMPONENT(GuiControlElementsMultiController);

using Module::Core::Utilities::Component::SetActiveCanvasGroup;
using Module::Core::Utilities::Component::SetText;

// The PC bar

void UiControlElementsController::Inject(Module::Common::ModuleEntryPoint& entry, Core::ManagerActivityData& data,
                                         Core::ManagerLanguage& language, GuiScreens& screens, SignalBus& signals,
                                         const SiteSettings& sites) {
    // Plain pointers are kept, so these services must outlive the controller; Initialize uses them
    // without a check.
    _moduleEntryPoint = &entry;
    _activityData = &data;
    _language = &language;
    _screens = &screens;
    _signal = &signals;
    _helpSite = sites.Help;
}

// Needs all four panels in the view, which it reads unchecked. The panel toggles get their
// listeners before they are reset, so the reset can reach the screens behind them.
void UiControlElementsController::Initialize() {
    UiViewControllerBase::Initialize();
    _language->LocalizeEvent.Add(this, &UiControlElementsController::Localization);
    _language->Invoke([this](ILanguageHandler& handler) { Localization(handler); });

    const auto& application = _view.PanelApplication->View();
    application.CloseButton.AddListener(this, [this] { _moduleEntryPoint->CloseModule(); });
    application.FullscreenToggle.AddListener(this, &UiControlElementsController::FullscreenAction);
    application.ScreenshotButton.AddListener(this, &UiControlElementsController::TakeScreenshot);
    application.VideoRecordingToggle.AddListener(this, &UiControlElementsController::StartVideoRecording);
    application.VideoHelpButton.AddListener(this, &UiControlElementsController::OpenUrlVideoHelp);
    _signal->Subscribe<VideoRecordingStateSignal>(this, &UiControlElementsController::OnChangeRecordingState);

    const auto& scene = _view.PanelScene->View();
    scene.ColorPickerToggle.AddListener(this, [this](bool isOn) {
        if (_screens->ColorPicker) _screens->ColorPicker->SetStateComponent(isOn);
    });
    scene.ColorPickerToggle.SetIsOn(false);
    scene.ColorPickerToggle.Invoke();

    const auto& additional = _view.PanelAdditional->View();
    additional.LanguagesToggle.AddListener(this, [this](bool isOn) {
        SetAdditionalPanel(_view.PanelAdditional->View().LanguagesToggle, _screens->Languages, isOn);
    });
    additional.LabelsToggle.AddListener(this, [this](bool isOn) {
        SetAdditionalPanel(_view.PanelAdditional->View().LabelsToggle, _screens->Labels, isOn);
    });
    additional.LayersToggle.AddListener(this, [this](bool isOn) {
        SetAdditionalPanel(_view.PanelAdditional->View().LayersToggle, _screens->Layers, isOn);
    });
    for (const auto* toggle : {&additional.LanguagesToggle, &additional.LabelsToggle, &additional.LayersToggle}) {
        toggle->SetIsOn(false);
        toggle->Invoke();
    }
}

void UiControlElementsController::Dispose() {
    // The check covers a controller whose object goes before Inject has run.
    if (_signal) _signal->UnsubscribeAll(this);
    UiViewControllerBase::Dispose();
}

void UiControlElementsController::Localization(ILanguageHandler& handler) {
    SetText(_view.PanelInformational->View().Text, handler.GetCurrentTranslations(_activityData->ActivityLocal));
}

// Keeps at most one of the three side panels open. Switching the others off runs their own
// listeners, which come back here with isOn false and hide their screens; that path touches no
// other toggle, so the calls end there. With Labels open, switching Layers on first turns Labels
// off and hides its screen, then shows Layers.
void UiControlElementsController::SetAdditionalPanel(const Module::Core::UIComponent::ComponentToggle& toggle,
                                                     const Ref<Gui::Core::UiControllerBase>& panel, bool isOn) {
    if (isOn) {
        const auto& additional = _view.PanelAdditional->View();
        for (const auto* other : {&additional.LanguagesToggle, &additional.LabelsToggle, &additional.LayersToggle}) {
            if (other->Toggle != toggle.Toggle) other->SetIsOn(false);
        }
    }
    if (panel) panel->SetStateComponent(isOn);
}

// Fullscreen hides screens without touching their toggles, which keep the record of what was open.
// With Labels on, entering gives !true && true, so its screen is hidden; leaving gives !false &&
// true, so it comes back. The application panel is left out, so the fullscreen toggle itself stays
// within reach.
void UiControlElementsController::FullscreenAction(bool isActive) {
    for (const auto& group : {_view.PanelScene->View().CanvasGroup, _view.PanelAdditional->View().CanvasGroup,
                              _view.PanelInformational->View().CanvasGroup}) {
        SetActiveCanvasGroup(group, !isActive);
    }
    const auto& additional = _view.PanelAdditional->View();
    const std::pair<Ref<Gui::Core::UiControllerBase>, bool> panels[] = {
        {_screens->Languages, additional.LanguagesToggle.IsOn()},
        {_screens->Labels, additional.LabelsToggle.IsOn()},
        {_screens->Layers, additional.LayersToggle.IsOn()},
        {_screens->ColorPicker, _view.PanelScene->View().ColorPickerToggle.IsOn()},
    };
    for (const auto& [panel, isOn] : panels) {
        if (panel) panel->SetStateComponent(!isActive && isOn);
    }
}

void UiControlElementsController::TakeScreenshot() {
    // Filed under the asset that is shown, as the viewer's are.
    _signal->Fire(TakeScreenshotSignal{.AssetID = _activityData->AssetId, .CultureCore = ""});
}

// The toggle itself travels with the signal, so a receiver can act on the control as well as read
// the new value.
void UiControlElementsController::StartVideoRecording(bool isActive) {
    _signal->Fire(
        StartVideoRecordingSignal{.IsRecording = isActive,
                                  .AssetID = _activityData->AssetId,
                                  .ToggleVideoRecording = _view.PanelApplication->View().VideoRecordingToggle.Toggle,
                                  .CultureCore = ""});
}

void UiControlElementsController::OpenUrlVideoHelp() {
    _signal->Fire(OpenUrlCommandSignal{.Url = _helpSite + ServerConstants::HelpVideoRecordingUrl});
}

// The module cannot be closed from the bar while the state is StartRecording; every other state
// unlocks the button again.
void UiControlElementsController::OnChangeRecordingState(const VideoRecordingStateSignal& signal) {
    _view.PanelApplication->View().CloseButton.SetInteractable(signal.State != RecordingState::StartRecording);
}

// This accessor and the three after it reach through Content to the nested bar's panels. Content
// must be set, as it is used without a check.
Ref<UiControlElementsPanelApplicationController> GuiControlElementsSimpleController::PanelApplication() const {
    return _view.Content->View().PanelApplication;
}
Ref<UiControlElementsPanelSceneController> GuiControlElementsSimpleController::PanelScene() const {
    return _view.Content->View().PanelScene;
}
Ref<UiControlElementsPanelAdditionalController> GuiControlElementsSimpleController::PanelAdditional() const {
    return _view.Content->View().PanelAdditional;
}
Ref<UiControlElementsPanelInformationalController> GuiControlElementsSimpleController::PanelInformational() const {
    return _view.Content->View().PanelInformational;
}

// The phone bar

void UiControlElementsMobileController::Initialize() {
    UiViewControllerBase::Initialize();
    // One handler serves both the event and the direct call, so the two paths fill the same texts.
    // The activity and language names are left to GuiControlElementsMultiController.
    const auto localize = [this](ILanguageHandler& handler) {
        SetText(_view.ResetText, handler.GetCurrentTranslations("DefaultPosition"));
        SetText(_view.ColorPickerText, handler.GetCurrentTranslations("BackgroundColor"));
        SetText(_view.LabelsText, handler.GetCurrentTranslations("Labels"));
        SetText(_view.LayersText, handler.GetCurrentTranslations("Layers"));
        SetText(_view.FullscreenHideInterfaceText, handler.GetCurrentTranslations("HideInterface"));
        SetText(_view.FullscreenShowInterfaceText, handler.GetCurrentTranslations("ShowInterface"));
    };
    _managerLanguageListeners->LocalizeEvent.Add(this, localize);
    _managerLanguageListeners->Invoke(localize);
}

void GuiControlElementsMultiController::Inject(Core::ManagerLanguage& language, Core::ManagerActivityData& data,
                                               Services::AsyncProcessorService& async, SignalBus& signals) {
    _language = &language;
    _activityData = &data;
    _asyncProcessor = &async;
    _signal = &signals;
}

void GuiControlElementsMultiController::Initialize() {
    GuiViewControllerBase::Initialize();
    _language->LocalizeEvent.Add(this, &GuiControlElementsMultiController::Localization);
    _language->Invoke([this](ILanguageHandler& handler) { Localization(handler); });

    // Collects the chosen control from each layout that exists, landscape first, so the landscape
    // toggle gives a group its starting state. With portrait alone the list has one entry, and
    // that toggle sets the state.
    const auto both = [this](auto member) {
        std::vector<std::decay_t<decltype(_view.ContentLandscape->View().*member)>> controls;
        for (const auto& content : {_view.ContentLandscape, _view.ContentPortrait}) {
            if (content) controls.push_back(content->View().*member);
        }
        return controls;
    };
    using View = UiControlElementsMobileView;
    ResetButton = MultiButton(both(&View::ResetButton));
    // Switching Languages in one layout also switches it in the other, so both agree when the
    // screen turns; the groups below work alike.
    LanguagesToggles = MultiToggle(this, both(&View::LanguagesToggle));
    LabelsToggles = MultiToggle(this, both(&View::LabelsToggle));
    LayersToggles = MultiToggle(this, both(&View::LayersToggle));
    ColorPickerToggles = MultiToggle(this, both(&View::ColorPickerToggle));
    FullscreenToggles = MultiToggle(this, both(&View::FullscreenToggle));
    // Whatever the template's toggles say, the bar starts with every panel closed and the interface shown.
    _asyncProcessor->Wait(0, this, [this] {
        for (const MultiToggle* group :
             {&LanguagesToggles, &LabelsToggles, &LayersToggles, &ColorPickerToggles, &FullscreenToggles}) {
            // SetIsOn(false) would raise no change in a group that is already off, and its
            // listeners would not run. For a group that starts on, Invoke(false) also switches the
            // toggles off, through the group's own listener.
            group->Invoke(false);
        }
    });
    // Holds a copy of the collecting lambda, since the local one ends with Initialize. The buttons
    // are gathered anew for each signal.
    _signal->Subscribe<VideoRecordingStateSignal>(this, [both](const VideoRecordingStateSignal& signal) {
        for (const auto& close : both(&View::CloseButton)) {
            if (close) close->SetInteractable(signal.State != RecordingState::StartRecording);
        }
    });
}

// Fills the hidden layout too, so turning the screen needs no new translation.
void GuiControlElementsMultiController::Localization(ILanguageHandler& handler) {
    for (const auto& content : {_view.ContentLandscape, _view.ContentPortrait}) {
        if (!content) continue;
        SetText(content->View().InformationText, handler.GetCurrentTranslations(_activityData->ActivityLocal));
        SetText(content->View().LanguagesText, handler.GetCurrentName());
    }
}

// Called by OnValidateScreenOrientation when the shape changes. The hidden layout stays alive, so
// its toggles keep following their groups.
void GuiControlElementsMultiController::ScreenOrientationToLandscape() {
    if (_view.ContentPortrait) _view.ContentPortrait->HideComponent();
    if (_view.ContentLandscape) _view.ContentLandscape->ShowComponent();
}

// Portrait means a width below the height: 1080 by 1920 comes here, 1920 by 1080 goes to the
// landscape hook, and a square size calls neither.
void GuiControlElementsMultiController::ScreenOrientationToPortrait() {
    if (_view.ContentLandscape) _view.ContentLandscape->HideComponent();
    if (_view.ContentPortrait) _view.ContentPortrait->ShowComponent();
}

} // namespace VRK::Modules::Plexa
