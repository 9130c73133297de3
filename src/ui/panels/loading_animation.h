#pragma once

#include "platform/scene/scene_object.h"

namespace VRK::Views {

/// Turns a spinner clockwise in steps, which spares the frames between them.
class LoadingAnimation final : public Component {
private:
    void OnUpdate() override;

    Ref<SceneObject> _spinner;
    float _timerInterval = 0.0833333f;
    float _timer = 0;

    VRK_COMPONENT(LoadingAnimation, Component, _spinner, _timerInterval)
};

/// Sweeps its rectangle across its parent again and again, for a wait of unknown length.
class LoadingBarAnimation final : public Component {
private:
    void OnEnabled() override { _phase = 0; }
    void OnUpdate() override;

    float _phase = 0;

    VRK_COMPONENT(LoadingBarAnimation, Component)
};

} // namespace VRK::Views
