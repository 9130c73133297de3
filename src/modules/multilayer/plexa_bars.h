/*
 * Declares the views and controllers of the bars; a view is a plain record of references to
 * widgets, and a controller is tied to its view through a template base. On the PC,
 * GuiControlElementsSimpleController holds one UiControlElementsController, whose view in turn
 * holds the four panel controllers. On the phone, GuiControlElementsMultiController holds the same
 * mobile controller twice, for landscape and for portrait. Controllers that need services take
 * them through Inject and keep plain pointers, which are null until then, so Inject has to come
 * first and the services have to outlive their use here.
 */
#pragma once

#include "core/settings/service_settings.h"
#include "core/signals/tool_signals.h"
#include "modules/multilayer/plexa_gui.h"
#include "platform/ui/text/label.h"

/// The multilayer module's control bars: the PC's four panels, and the phone's two copies of one bar.
namespace VRK::Modules::Plexa {

// The PC bar

struct UiControlElementsPanelApplicationView {
    Ref<CanvasGroup> CanvasGroup;
    Module::Core::UIComponent::ComponentButton CloseButton;
    Module::Core::UIComponent::ComponentButton ScreenshotButton;
    Module::Core::UIComponent::ComponentToggle FullscreenToggle;
    Module::Core::UIComponent::ComponentToggle VideoRecordingToggle;
    Module::Core::UIComponent::ComponentButton VideoHelpButton;
    // Names every field of the struct once more, as each record in this header does; a field added
    // above has to be added to this list too.
    VRK_RECORD(UiControlElementsPanelApplicationView, (), CanvasGroup, CloseButton, ScreenshotButton, FullscreenToggle,
               VideoRecordingToggle, VideoHelpButton)
};
struct UiControlElementsPanelSceneView {
    Ref<CanvasGroup> CanvasGroup;
    // GuiButtonTriggerHandler looks for a ComponentButtonTriggers on its own object, so another
    // kind of button here would never reach the camera's zoom through it.
    Ref<Module::Core::UIComponent::ComponentButtonTriggers> ZoomPlusButton;
    Ref<Module::Core::UIComponent::ComponentButtonTriggers> ZoomMinusButton;
    Module::Core::UIComponent::ComponentToggle ColorPickerToggle;
    Module::Core::UIComponent::ComponentButton ResetButton;
    VRK_RECORD(UiControlElementsPanelSceneView, (), CanvasGroup, ZoomPlusButton, ZoomMinusButton, ColorPickerToggle,
               ResetButton)
};
// The colour picker's toggle is not among these but in the scene panel, although
// GuiToggleHandlerControlElementsPanel treats all four toggles alike.
struct UiControlElementsPanelAdditionalView {
    Ref<CanvasGroup> CanvasGroup;
    Module::Core::UIComponent::ComponentToggle LanguagesToggle;
    Module::Core::UIComponent::ComponentToggle LabelsToggle;
    Module::Core::UIComponent::ComponentToggle LayersToggle;
    VRK_RECORD(UiControlElementsPanelAdditionalView, (), CanvasGroup, LanguagesToggle, LabelsToggle, LayersToggle)
};
struct UiControlElementsPanelInformationalView {
    Ref<CanvasGroup> CanvasGroup;
    Ref<Label> Text;
    VRK_RECORD(UiControlElementsPanelInformationalView, (), CanvasGroup, Text)
};

// The four panel controllers add no members of their own. Each hands its view type to the shared
// base, and the distinct class lets a parent view refer to one particular panel.
class UiControlElementsPanelApplicationController final
    : public Gui::Core::UiViewControllerBase<UiControlElementsPanelApplicationView> {
    VRK_COMPONENT(UiControlElementsPanelApplicationController, UiViewControllerBase)
};
class UiControlElementsPanelSceneController final
    : public Gui::Core::UiViewControllerBase<UiControlElementsPanelSceneView> {
    VRK_COMPONENT(UiControlElementsPanelSceneController, UiViewControllerBase)
};
class UiControlElementsPanelAdditionalController final
    : public Gui::Core::UiViewControllerBase<UiControlElementsPanelAdditionalView> {
    VRK_COMPONENT(UiControlElementsPanelAdditionalController, UiViewControllerBase)
};
class UiControlElementsPanelInformationalController final
    : public Gui::Core::UiViewControllerBase<UiControlElementsPanelInformationalView> {
    VRK_COMPONENT(UiControlElementsPanelInformationalController, UiViewControllerBase)
};

// Holds controllers and not widgets, so a control is reached in two steps: first the panel's
// controller, then that controller's view.
struct UiControlElementsView {
    Ref<UiControlElementsPanelApplicationController> PanelApplication;
    Ref<UiControlElementsPanelSceneController> PanelScene;
    Ref<UiControlElementsPanelAdditionalController> PanelAdditional;
    Ref<UiControlElementsPanelInformationalController> PanelInformational;
    VRK_RECORD(UiControlElementsView, (), PanelApplication, PanelScene, PanelAdditional, PanelInformational)
};

// Keeps the services for the whole PC bar in one place, so the panel controllers below it can do
// without an Inject of their own.
class UiControlElementsController final : public Gui::Core::UiViewControllerBase<UiControlElementsView> {
public:
    // The parameters are references and so cannot be null, but the members they fill are null
    // before this call. For the site settings the class has no pointer, only the string _helpSite.
    void Inject(Module::Common::ModuleEntryPoint& entry, Core::ManagerActivityData& data,
                Core::ManagerLanguage& language, GuiScreens& screens, SignalBus& signals, const SiteSettings& sites);
    void Initialize() override;
    void Dispose() override;

    void FullscreenAction(bool isActive);
    void TakeScreenshot();
    void StartVideoRecording(bool isActive);
    void OpenUrlVideoHelp();
    // The recording state arrives by signal. StartVideoRecording returns nothing, so its caller
    // cannot tell from that call alone whether recording has begun.
    void OnChangeRecordingState(const VideoRecordingStateSignal& signal);

private:
    void Localization(ILanguageHandler& handler);
    // Takes the panel as the common base type, so panels of different controller classes can share
    // this method; the caller has to pass a toggle and a panel that belong together.
    void SetAdditionalPanel(const Module::Core::UIComponent::ComponentToggle& toggle,
                            const Ref<Gui::Core::UiControllerBase>& panel, bool isOn);

    Module::Common::ModuleEntryPoint* _moduleEntryPoint = nullptr;
    Core::ManagerActivityData* _activityData = nullptr;
    Core::ManagerLanguage* _language = nullptr;
    GuiScreens* _screens = nullptr;
    SignalBus* _signal = nullptr;
    std::string _helpSite;
    VRK_COMPONENT(UiControlElementsController, UiViewControllerBase)
};

struct GuiControlElementsSimpleView {
    Ref<UiControlElementsController> Content;
    VRK_RECORD(GuiControlElementsSimpleView, (), Content)
};

class GuiControlElementsSimpleController final : public Gui::Core::GuiViewControllerBase<GuiControlElementsSimpleView> {
public:
    // These four getters spare the caller the knowledge that the panels sit one level down, in the
    // view of Content.
    Ref<UiControlElementsPanelApplicationController> PanelApplication() const;
    Ref<UiControlElementsPanelSceneController> PanelScene() const;
    Ref<UiControlElementsPanelAdditionalController> PanelAdditional() const;
    Ref<UiControlElementsPanelInformationalController> PanelInformational() const;
    VRK_COMPONENT(GuiControlElementsSimpleController, GuiViewControllerBase)
};

// The phone bar

struct UiControlElementsMobileView {
    // The phone's view is one flat record with two canvas groups, where the PC has one for each of
    // its panels. It has no controls for zoom, screenshots or video.
    Ref<CanvasGroup> PanelTopCanvasGroup;
    Ref<CanvasGroup> PanelCenterCanvasGroup;
    Ref<Label> InformationText;
    Ref<Label> LanguagesText;
    Ref<Button> CloseButton;
    Ref<Button> ResetButton;
    Ref<Toggle> FullscreenToggle;
    Ref<Toggle> LanguagesToggle;
    Ref<Toggle> ColorPickerToggle;
    Ref<Toggle> LabelsToggle;
    Ref<Toggle> LayersToggle;
    // The fullscreen toggle has two texts, one for hiding the interface and one for showing it
    // again; the other toggles have a single text each.
    Ref<Label> FullscreenHideInterfaceText;
    Ref<Label> FullscreenShowInterfaceText;
    Ref<Label> ResetText;
    Ref<Label> ColorPickerText;
    Ref<Label> LabelsText;
    Ref<Label> LayersText;
    VRK_RECORD(UiControlElementsMobileView, (), PanelTopCanvasGroup, PanelCenterCanvasGroup, InformationText,
               LanguagesText, CloseButton, ResetButton, FullscreenToggle, LanguagesToggle, ColorPickerToggle,
               LabelsToggle, LayersToggle, FullscreenHideInterfaceText, FullscreenShowInterfaceText, ResetText,
               ColorPickerText, LabelsText, LayersText)
};

// One class serves both orientations and exists twice in GuiControlElementsMultiView. Whatever
// Initialize does is therefore done for each copy, and state that both copies must share belongs
// in the parent controller.
class UiControlElementsMobileController final : public Gui::Core::UiViewControllerBase<UiControlElementsMobileView> {
public:
    // Stores only the address, so the language manager has to stay alive for as long as this bar
    // uses it.
    void Inject(Core::ManagerLanguage& language) { _managerLanguageListeners = &language; }
    void Initialize() override;

private:
    Core::ManagerLanguage* _managerLanguageListeners = nullptr;
    VRK_COMPONENT(UiControlElementsMobileController, UiViewControllerBase)
};

struct GuiControlElementsMultiView {
    Ref<UiControlElementsMobileController> ContentLandscape;
    Ref<UiControlElementsMobileController> ContentPortrait;
    VRK_RECORD(GuiControlElementsMultiView, (), ContentLandscape, ContentPortrait)
};

class GuiControlElementsMultiController final : public Gui::Core::GuiViewControllerBase<GuiControlElementsMultiView> {
public:
    void Inject(Core::ManagerLanguage& language, Core::ManagerActivityData& data,
                Services::AsyncProcessorService& async, SignalBus& signals);
    void Initialize() override;
    // Each orientation has its own hook, so a change made for one usually needs its counterpart in
    // the other.
    void ScreenOrientationToLandscape() override;
    void ScreenOrientationToPortrait() override;

    // Public members through which other code can work with a control without choosing between the
    // landscape and the portrait copy. The close button has no entry here, though the mobile view
    // does hold one.
    MultiButton ResetButton;
    MultiToggle LanguagesToggles;
    MultiToggle LabelsToggles;
    MultiToggle LayersToggles;
    MultiToggle ColorPickerToggles;
    MultiToggle FullscreenToggles;

private:
    void Localization(ILanguageHandler& handler);

    Core::ManagerLanguage* _language = nullptr;
    Core::ManagerActivityData* _activityData = nullptr;
    Services::AsyncProcessorService* _asyncProcessor = nullptr;
    SignalBus* _signal = nullptr;
    VRK_COMPONENT(GuiControlElementsMultiController, GuiViewControllerBase)
};

} // namespace VRK::Modules::Plexa
