#pragma once

#include "platform/scene/scene_object.h"
#include "platform/scene/wired_event.h"

/// Small components for templates to wire to their controls and events.
namespace VRK {

/// Raises an event at each moment of its life, and when its object's rectangle changes size.
class ExecutionEvents : public Component {
public:
    WiredEvent<> awake;
    WiredEvent<> onEnable;
    WiredEvent<> start;
    WiredEvent<> onDisable;
    WiredEvent<> onDestroy;
    WiredEvent<> onRectTransformDimensionsChange;

private:
    void OnCreated() override;
    void OnEnabled() override { onEnable.Fire(); }
    void OnStart() override { start.Fire(); }
    void OnDisabled() override { onDisable.Fire(); }
    void OnDestroyed() override { onDestroy.Fire(); }

    VRK_COMPONENT(ExecutionEvents, Component, awake, onEnable, start, onDisable, onDestroy,
                  onRectTransformDimensionsChange)
};

class Destroyer : public Component {
public:
    void SelfDestroy() { Object().Destroy(); }
    void SelfDestroyAfter(float seconds) { Object().DestroyAfter(seconds); }

    VRK_COMPONENT(Destroyer, Component, SelfDestroy, SelfDestroyAfter)
};

/// Unloads the scene that it is in.
class TestCloseCurrentModule : public Component {
public:
    void CloseModule();

    VRK_COMPONENT(TestCloseCurrentModule, Component, CloseModule)
};

} // namespace VRK
