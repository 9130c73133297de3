#pragma once

#include "platform/scene/component.h"
#include "viewer/scene/viewer_settings.h"

namespace VRK {

/// The settings that the viewer's scene carries for its installer.
class Load3DModelSOInstaller : public Component {
public:
    ScreenContainer screens;
    Camera3DModelSettings camera;

    VRK_COMPONENT(Load3DModelSOInstaller, Component, screens, camera)
};

} // namespace VRK
