#pragma once

#include "core/screens/view_base.h"

namespace VRK::Views {

/// The root of the viewer's 3D content: the model, and the group of its labels.
class Load3DModelContainer : public ViewBase {
public:
    static constexpr char ModelName[] = "model";
    static constexpr char LabelGroupName[] = "3DLabel";

    /// Empty while none is shown.
    Ref<SceneObject> Model() const { return Object().FindChild(ModelName); }

    /// Unloads the viewer's scene before the next frame's updates.
    void CloseModule() const { Object().GetScene().Unload(); }
    /// The same within the call, which ends every mediator of the scene.
    void UnloadModule() const { Object().GetScene().UnloadImmediately(); }

    VRK_COMPONENT(Load3DModelContainer, ViewBase)
};

} // namespace VRK::Views
