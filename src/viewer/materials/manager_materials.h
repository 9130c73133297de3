#pragma once

#include "core/util/scene_singleton.h"
#include "platform/render/renderer.h"
#include "platform/serial/record.h"

namespace VRK {

/// The application's own material of one shader family, for each rendering mode. One that a scene leaves out is the
/// standard material in that mode.
struct MaterialVariants {
    std::shared_ptr<Material> Opaque;
    std::shared_ptr<Material> Cutout;
    std::shared_ptr<Material> Fade;
    std::shared_ptr<Material> Transparent;
    VRK_RECORD(MaterialVariants, (), Opaque, Cutout, Fade, Transparent)
};

/// Gives a loaded model the application's own materials, with the model's textures, colours and settings, so that every
/// model is shaded alike whatever it was made for. Its root object outlives its scene.
class ManagerMaterials : public SceneSingleton<ManagerMaterials> {
public:
    /// On the active renderers on and below the object.
    void ReplaceMaterials(const SceneObject& model) const;
    /// A material of no known family is copied as it is.
    void ReplaceMaterial(Renderer& renderer) const;

private:
    void OnStart() override;

    std::shared_ptr<Material> Normalized(const Material& material) const;

    MaterialVariants _standard;
    MaterialVariants _standardSpecular;
    MaterialVariants _autodesk;

    VRK_COMPONENT(ManagerMaterials, SceneSingleton<ManagerMaterials>, _standard, _standardSpecular, _autodesk)
};

} // namespace VRK
