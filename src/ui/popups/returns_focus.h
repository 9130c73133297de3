#pragma once

#include "platform/scene/scene_object.h"

namespace VRK::Views {

/// When its popup goes, puts the keyboard's focus back where it was when the popup came.
class ReturnsFocus final : public Component {
private:
    void OnEnabled() override;
    void OnDisabled() override;

    Ref<SceneObject> _before;

    VRK_COMPONENT(ReturnsFocus, Component)
};

} // namespace VRK::Views
