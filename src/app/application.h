#pragma once

#include "app/options.h"
#include "platform/di/container.h"
#include "platform/scene/runtime.h"

namespace VRK {

/// The whole application on a runtime, which must outlive it and runs its frames. A test may first give the runtime a
/// clock, a keyring, a browser or a gallery of its own. One runtime takes one application.
class Application {
public:
    /// Opens the screen and loads the main scene. Throws an error that says what is wrong, and where.
    Application(Runtime& runtime, const ApplicationOptions& options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Quits, unless that has been done, and unloads the scenes.
    ~Application();

    /// A service, model or mediator of the main scene.
    template <class T>
    T& Get() const {
        return _container->Resolve<T>();
    }

    SignalBus& Signals() const { return _container->Signals(); }

private:
    Runtime& _runtime;
    Ref<Container> _container;
};

} // namespace VRK
