/*
 * Binds what the multilayer module needs in its own scene: the interface's templates, the panel
 * and download signals, and the managers for language, model, layer and label. The templates come
 * from a component in the scene, so the scene has to be filled before this runs. The cameras are
 * likewise found in the scene, while the container makes the managers.
 */
#include "app/plexa_installer.h"

#include "core/screens/module_entry_point.h"
#include "core/services/device_info.h"
#include "modules/multilayer/plexa_module.h"
#include "platform/di/container.h"
#include "viewer/camera/smooth_orbit_cam.h"
#include "viewer/requests/picture_commands.h"
#include "viewer/requests/request_signals.h"

namespace VRK {

using namespace Modules::Plexa;

void ModulePlexaInstaller(Container& container) {
    // The templates of the device's interface.
    const auto settings = container.Resolve<Scene>().Top().FindInChildren<ModulePlexaSOInstaller>(Inactive::Include);
    // Both template values below are read from this component, so the scene cannot be composed
    // without it.
    if (!settings) throw Error("The multilayer module's scene has no templates");
    const bool isPhone = DeviceInfo::GetUI() == DeviceUI::Mobile;
    container.BindValue(isPhone ? settings->MobileGuiTemplates : settings->StandaloneGuiTemplates);
    container.BindValue(isPhone ? settings->MobileGuiItemTemplates : settings->StandaloneGuiItemTemplates);

    container.Declare<DownloadBackgroundCommandSignal, VRK::Commands::DownloadBackgroundCommand>();
    container.Declare<Signal::FullscreenCommandSignal, Modules::Plexa::Commands::FullscreenCommand>();
    // This signal and the next two share one command, so a change to it affects all three ways of
    // hiding panels.
    container.Declare<Signal::ControlElementsHideAllPanelsCommandSignal,
                      Modules::Plexa::Commands::ControlElementsMultiCommand>();
    container.Declare<Signal::ControlElementsHideAllPanelsExceptCommandSignal,
                      Modules::Plexa::Commands::ControlElementsMultiCommand>();
    container.Declare<Signal::ControlElementsHidePanelCommandSignal,
                      Modules::Plexa::Commands::ControlElementsMultiCommand>();

    container.Bind<Core::ManagerActivityData>();
    container.BindFromScene<Module::Common::ModuleEntryPoint>();
    // The constructor takes the container itself, hence the function. It holds a reference, so the
    // container has to outlive it.
    container.BindMade<Gui::Core::Fsm::FsmService>(
        [&container] { return std::make_unique<Gui::Core::Fsm::FsmService>(container); });
    container.BindFromScene<Module::Core::UIComponent::ComponentObjectVisibility>();
    container.BindFromScene<SmoothOrbitCam>();
    container.BindFromScene<Camera>();
    container.Bind<Core::ManagerLanguage>().As<Core::ILanguageHandler, Core::ILanguageListeners>();
    container.Bind<Core::ManagerModel>().As<Core::IModelHandler>();
    container.Bind<Core::ManagerLayer>().As<Core::ILayerHandler, Core::ILayerListeners>();
    container.Bind<Core::ManagerLabel>().As<Core::ILabelHandler, Core::ILabelListeners>();
    container.Bind<GuiScreens>();
}

} // namespace VRK
