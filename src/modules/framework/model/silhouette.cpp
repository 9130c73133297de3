/*
 * Changes the materials that a part's renderers hold, passing over null renderers and null
 * materials. A silhouette part sets the shader first and the look after it, so the values go to
 * the silhouette shader.
 */
#include "modules/framework/model/silhouette.h"

#include "platform/render/material.h"

namespace VRK::Module::Core::Model {

bool IsNearBackground(Color color, Color background) {
    // The mean distance of the three channels, without alpha. Against white, yellow (1, 1, 0)
    // gives 1/3 and is near; red (1, 0, 0) gives 2/3 and is not.
    const float difference =
        (std::abs(color.r - background.r) + std::abs(color.g - background.g) + std::abs(color.b - background.b)) / 3;
    return difference < 0.4f;
}

void ApplySilhouette(const ModelPartViewBase& part, const SilhouetteLook& look, Color background) {
    const Color color = IsNearBackground(look.Color, background) ? look.InvertColor : look.Color;
    for (const auto& renderer : part.RendererArray) {
        if (!renderer) continue;
        for (const auto& material : renderer->OwnMaterials()) {
            if (!material) continue;
            material->Set("_Color", color);
            material->Set("_Inside", look.Inside);
            material->Set("_Rim", look.Rim);
            material->Set("_ZTest", static_cast<float>(look.ZTest));
        }
    }
}

void SetShader(const ModelPartViewBase& part, const std::string& shader) {
    for (const auto& renderer : part.RendererArray) {
        if (!renderer) continue;
        for (const auto& material : renderer->OwnMaterials()) {
            if (material) material->SetShader(shader);
        }
    }
}

} // namespace VRK::Module::Core::Model
