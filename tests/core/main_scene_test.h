/*
 * Builds a "Main" scene whose container holds the core services and signals before a test body
 * starts, and lets a test load more scenes beside it. The constructor defines the scene and then
 * loads it at once, so the container can already be resolved when a derived fixture is
 * constructed.
 */
#pragma once

#include "core/screens/window_service.h"
#include "core/services/memory_manager.h"
#include "core/signals/application_signals.h"
#include "core/signals/popup_signals.h"
#include "platform/di/container.h"
#include "support/runtime_test.h"

namespace VRK::Testing {

/// A main scene that has the core's services and nothing else.
class MainSceneTest : public RuntimeTest {
protected:
    MainSceneTest() {
        _world.DefineScene("Main", [](Scene& scene) { Compose(scene, Install); });
        _container = _world.LoadSceneNow("Main")->Resolver().As<Container>();
    }

    Ref<Scene> LoadModule(
        const std::string& name, const World::SceneBuilder& fill = [](Scene&) {}) {
        _world.DefineScene(name, fill);
        return _world.LoadSceneNow(name);
    }

    Ref<Container> _container;

private:
    static void Install(Container& container) {
        container.Bind<Services::WindowService>().As<Services::IWindowService>();
        // The tests reach this service through its static Instance(), not by resolving it, so it
        // has to exist without a first request.
        container.BindNewComponent<Services::AsyncProcessorService>().NonLazy();
        container.Bind<Services::MemoryManager>();
        container.Declare<AddObjectToMemoryManagerSignal>();
        // Optional, because a test may fire this signal without having subscribed to it.
        container.Declare<ShowDebugLogCommandSignal>(SignalBus::Subscribers::Optional);
        container.Declare<PopupOverlaySignal>(SignalBus::Subscribers::Optional);
    }
};

} // namespace VRK::Testing
