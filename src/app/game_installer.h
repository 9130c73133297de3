#pragma once

#include "core/settings/template_settings.h"
#include "platform/di/container.h"

namespace VRK::Core {

/// The composition root: binds everything that the main scene has. Each feature lists its own models, views, mediators
/// and signals in a file of features/, in the vocabulary of this class.
class GameInstaller {
public:
    GameInstaller(Container& container, const ScreenTemplates& screens, const UIElementTemplates& elements);

    void InstallBindings();

    /// Made when first asked for or, if it is initializable, tickable or disposable, at the start.
    template <class... Classes>
    void Bind() {
        (Bindings.Bind<Classes>(), ...);
    }

    /// Signals that run no command.
    template <SignalType... Signals>
    void Declare() {
        (Bindings.Declare<Signals>(), ...);
    }

    /// Declares a signal, with the commands that it runs, in order.
    template <SignalType Signal, class... Commands>
    void On() {
        Bindings.Declare<Signal, Commands...>();
    }

    /// The template of whichever interface is in use.
    const std::string& Either(const std::string& pc, const std::string& phone) const { return IsPC ? pc : phone; }

    template <class View>
    void BindScreen(const std::string& source) {
        Bindings.BindFactory<typename View::Factory>(
            {.Template = source, .Group = IsPC ? "UIContainer" : "UIContainerMobile"});
    }

    /// Without a name, the copies keep the template's.
    template <class View>
    void BindPopup(const std::string& source, const std::string& name = {}) {
        Bindings.BindFactory<typename View::Factory>({.Template = source, .Name = name, .Group = "UIOverlayContainer"});
    }

    template <class View>
    void BindFactory(const std::string& source) {
        Bindings.BindFactory<typename View::Factory>({.Template = source});
    }

    template <class View>
    void BindPool(const std::string& source) {
        Bindings.BindPool<ViewPool<View>>({.Template = source});
    }

    /// A pool that starts with enough tiles for the first page.
    template <class View>
    void BindTilePool(const std::string& source) {
        Bindings.BindPool<ViewPool<View>>({.Template = source, .Group = "TempAssetsContainer"}, 10);
    }

    Container& Bindings;
    const ScreenTemplates& Screens;
    const UIElementTemplates& Elements;
    /// Asked once, so that views, mediators and commands agree even if the device class is overridden later.
    const bool IsPC;
};

} // namespace VRK::Core
