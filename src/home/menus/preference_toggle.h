#pragma once

#include <string>

#include "platform/scene/component.h"

namespace VRK::Views {

/// Makes the toggle on its object show and store a flag of the preferences: `PreferenceToggle: {key: ARmodeSettings}`.
class PreferenceToggle final : public Component {
    void OnCreated() override;
    void OnEnabled() override;

    std::string _key;

    VRK_COMPONENT(PreferenceToggle, Component, _key)
};

} // namespace VRK::Views
