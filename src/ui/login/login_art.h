#pragma once

#include "platform/ui/graphics/image.h"

namespace VRK::Views {

/// Fades in a picture that is installed with the samples, or shows a stand-in where they are not. It holds the
/// picture only while it is shown.
class LoginArt final : public Component {
private:
    void OnEnabled() override;
    void OnDisabled() override;

    std::string _file; ///< Below `InstallFolder`.
    Ref<Image> _picture;
    Ref<SceneObject> _standIn;
    bool _isLoading = false;

    VRK_COMPONENT(LoginArt, Component, _file, _picture, _standIn)
};

} // namespace VRK::Views
