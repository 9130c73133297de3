#pragma once

#include "modules/framework/core/controllers.h"
#include "modules/multilayer/gui_core/fsm.h"
#include "modules/multilayer/plexa_bars.h"
#include "modules/multilayer/plexa_controls.h"
#include "modules/multilayer/plexa_lists.h"
#include "modules/multilayer/plexa_panels.h"
#include "platform/di/command.h"
#include "viewer/camera/clear_of_panel.h"

/// The start of the multilayer module, its states and the commands of the phone bar's panels.
namespace VRK::Modules::Plexa {

/// The templates of both interfaces; the scene's installer binds those of the device's.
class ModulePlexaSOInstaller final : public Component {
public:
    GuiTemplates StandaloneGuiTemplates;
    GuiTemplates MobileGuiTemplates;
    GuiItemTemplates StandaloneGuiItemTemplates;
    GuiItemTemplates MobileGuiItemTemplates;
    VRK_COMPONENT(ModulePlexaSOInstaller, Component, StandaloneGuiTemplates, MobileGuiTemplates,
                  StandaloneGuiItemTemplates, MobileGuiItemTemplates)
};

namespace States {

struct IFsmStatePlexa {};

/// Abstract, so that only the states of an interface are registered; its entry is the base's, which they run first.
class FsmStatePlexa : public Gui::Core::Fsm::FsmState, public IFsmStatePlexa {
public:
    void EnterState() override = 0;
};

/// The phone's one state: the camera is reset once the bar has closed its panels.
class FsmStatePlexaMainMobile final : public FsmStatePlexa {
public:
    FsmStatePlexaMainMobile(GuiScreens& screens, Services::AsyncProcessorService& async)
        : _screens(screens), _async(async) {}
    void EnterState() override;

private:
    GuiScreens& _screens;
    Services::AsyncProcessorService& _async;
};

/// The PC's one state: the layers list open and the camera reset.
class FsmStatePlexaMainStandalone final : public FsmStatePlexa {
public:
    FsmStatePlexaMainStandalone(GuiScreens& screens, Services::AsyncProcessorService& async)
        : _screens(screens), _async(async) {}
    void EnterState() override;

private:
    GuiScreens& _screens;
    Services::AsyncProcessorService& _async;
};

} // namespace States

namespace Commands {

/// Keeps at most one of the phone bar's panels open. It finds the bar when it first runs: the PC has none.
class ControlElementsMultiCommand final : public ICommandWithParameters<AnySignal> {
public:
    explicit ControlElementsMultiCommand(GuiScreens& screens) : _screens(screens) {}
    void Execute(const AnySignal& signal) override;

private:
    GuiScreens& _screens;
};

/// Hides the phone bar's top and centre and its panels, or brings back the panel whose toggle is on.
class FullscreenCommand final : public ICommandWithParameters<Signal::FullscreenCommandSignal> {
public:
    explicit FullscreenCommand(GuiScreens& screens) : _screens(screens) {}
    void Execute(const Signal::FullscreenCommandSignal& signal) override;

private:
    GuiScreens& _screens;
};

} // namespace Commands

/// The module's root: when its scene starts it reads the records, loads the model off the main thread, builds the
/// managers and the screens, and enters the interface's state. Whatever cannot be had ends the module with a message,
/// so that nobody is left in a module without a way out.
class ModulePlexaInstaller final : public Module::Core::ModuleControllerBase, public Core::LabelElementFactory {
public:
    static constexpr char PATH_TO_CANVAS_OVERLAY[] = "Gui/Canvas";
    static constexpr char PATH_TO_BACKDROP[] = "CameraOrigin/ModuleCamera/Backdrop";

    static Ref<ModulePlexaInstaller> Instance() { return ConnectInstance<ModulePlexaInstaller>(); }

    void Inject(Core::ManagerActivityData& data, Core::ManagerModel& model, Core::ManagerLanguage& language,
                Core::ManagerLayer& layers, Core::ManagerLabel& labels, Gui::Core::Fsm::FsmService& fsm,
                GuiScreens& screens, GuiTemplates& templates, GuiItemTemplates& items, SmoothOrbitCam* camera);
    void Initialize() override;
    void Release() override;

    bool IsStarted() const { return _isStarted; }
    GuiScreens& Screens() const { return *_screens; }
    Core::ManagerLayer& Layers() const { return *_layers; }
    Core::ManagerLabel& Labels() const { return *_labels; }
    Core::ManagerModel& Model() const { return *_model; }
    Core::ManagerLanguage& Language() const { return *_language; }
    Core::ManagerActivityData& Data() const { return *_data; }

    Ref<SceneObject> MakeLabel(const std::shared_ptr<const Core::ActivityData::LabelData>& record,
                               const Ref<SceneObject>& parent) override;

private:
    Routine Start();
    /// A screen from its template, under the object at the path.
    /// The module's bars, lists and colour card are bars that its signs keep clear of while they are shown.
    static void KeepSignsClearOfTheBars(const GuiScreens& screens);
    template <class T>
    Ref<T> GuiBind(const std::string& templateName, std::string_view parentGroup);

    SmoothOrbitCam* _camera = nullptr;
    Core::ManagerActivityData* _data = nullptr;
    Core::ManagerModel* _model = nullptr;
    Core::ManagerLanguage* _language = nullptr;
    Core::ManagerLayer* _layers = nullptr;
    Core::ManagerLabel* _labels = nullptr;
    Gui::Core::Fsm::FsmService* _fsm = nullptr;
    GuiScreens* _screens = nullptr;
    GuiTemplates* _templates = nullptr;
    GuiItemTemplates* _items = nullptr;
    std::shared_ptr<Module::Bundle::ICurrentObjectHandler> _handler;
    /// The model stands beside the list or the colour card that is open, where there is room beside it.
    std::optional<Views::ClearOfShownPanels> _clearOfLists;
    bool _isStarted = false;

    VRK_COMPONENT(ModulePlexaInstaller, ModuleControllerBase)
};

} // namespace VRK::Modules::Plexa
