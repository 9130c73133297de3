/*
 * Rebuilds each material of a loaded model on one of the application's own, chosen by shader
 * family and rendering mode. ReplaceMaterials walks the renderers and ReplaceMaterial rebuilds one
 * renderer's list, where Normalized picks the family from the lower-cased shader name. GetMaterial
 * then copies the variant for the mode and lays the model's keywords and properties over it. The
 * variants are shared templates, so results are new objects and the templates stay unwritten.
 */
#include "viewer/materials/manager_materials.h"

#include "platform/scene/component_type.h"

namespace VRK {

namespace {

constexpr std::string_view CarriedKeywords[] = {"_NORMALMAP", "_EMISSION", "_PARALLAXMAP", "_DETAIL_MULX2",
                                                "_SPECGLOSSMAP"};

// clang-format off
constexpr std::string_view CarriedProperties[] = {
    "_MainTex", "_MainTex_ST", "_Color", "_Cutoff", "_Cull",
    "_SmoothnessTextureChannel", "_Glossiness", "_GlossMapScale", "_MetallicGlossMap", "_Metallic",
    "_SpecGlossMap", "_SpecColor", "_SpecularHighlights", "_GlossyReflections",
    "_BumpMap", "_BumpScale", "_ParallaxMap", "_Parallax", "_OcclusionMap", "_OcclusionStrength",
    "_EmissionMap", "_EmissionColor",
    "_DetailMask", "_DetailAlbedoMap", "_DetailNormalMap", "_DetailNormalMapScale", "_UVSec",
};
// clang-format on

RenderMode ModeOf(const Material& material) {
    // A number outside the enum falls back to opaque, which also keeps the array index in
    // GetMaterial in range: 7 gives Opaque.
    const int mode = material.GetInt("_Mode");
    return mode >= 0 && mode <= static_cast<int>(RenderMode::Transparent) ? RenderMode{mode} : RenderMode::Opaque;
}

// Expects a lower-case name. Cutout is tested before "transpa" because a name can hold both:
// "legacy shaders/transparent/cutout/diffuse" must give Cutout.
RenderMode ModeOfLegacyShader(std::string_view name) {
    if (Contains(name, "cutout")) return RenderMode::Cutout;
    if (Contains(name, "fade")) return RenderMode::Fade;
    return Contains(name, "transpa") ? RenderMode::Transparent : RenderMode::Opaque;
}

void CopyPropertiesFromMaterial(const Material& from, Material& to) {
    // Sets the keyword on or off, so one that the variant has but the model lacks is cleared.
    for (const std::string_view keyword : CarriedKeywords) to.SetKeyword(keyword, from.HasKeyword(keyword));
    // A source without metallic properties, such as a specular one, leaves the variant's own state
    // of this keyword alone.
    if (from.Has("_Metallic") || from.Has("_MetallicGlossMap")) {
        to.SetKeyword("_METALLICGLOSSMAP", from.HasKeyword("_METALLICGLOSSMAP"));
    }
    for (const std::string_view property : CarriedProperties) {
        // A property that the source lacks keeps the variant's value. The mode itself is not in
        // the list, so the variant's choice of mode survives the copy.
        if (const MaterialValue* value = from.Find(property)) to.Set(property, *value);
    }
    to.SetName(from.Name());
}

std::shared_ptr<Material> GetMaterial(const Material& current, const MaterialVariants& variants, RenderMode mode) {
    // The order must match the numeric values of RenderMode, since the mode is used as the index.
    const std::array byMode{variants.Opaque, variants.Cutout, variants.Fade, variants.Transparent};
    const auto& variant = byMode[static_cast<std::size_t>(mode)];

    auto material = variant ? std::make_shared<Material>(*variant) : std::make_shared<Material>();
    if (!variant) material->SetRenderMode(mode);
    CopyPropertiesFromMaterial(current, *material);
    return material;
}

} // namespace

VRK_REGISTER_COMPONENT(ManagerMaterials);

void ManagerMaterials::OnStart() {
    // The viewer's scene brings one each time that it is loaded, and the first is kept.
    if (Instance() != this) return Object().Destroy();
    Object().Root().MoveToScene(Service<World>().PersistentScene());
}

void ManagerMaterials::ReplaceMaterials(const SceneObject& model) const {
    for (const auto& renderer : model.FindAllInChildren<Renderer>()) ReplaceMaterial(*renderer);
}

void ManagerMaterials::ReplaceMaterial(Renderer& renderer) const {
    Materials materials;
    // An empty slot stays as null, so that the materials after it keep their positions.
    for (const auto& material : renderer.SharedMaterials())
        materials.push_back(material ? Normalized(*material) : nullptr);
    renderer.SetOwnMaterials(std::move(materials));
}

std::shared_ptr<Material> ManagerMaterials::Normalized(const Material& material) const {
    const std::string shader = ToLowerAscii(material.ShaderName());
    if (shader == "standard") return GetMaterial(material, _standard, ModeOf(material));
    if (shader == "standard (specular setup)") return GetMaterial(material, _standardSpecular, ModeOf(material));
    if (shader == "standard (roughness setup)" || shader == "autodesk interactive") {
        return GetMaterial(material, _autodesk, ModeOf(material));
    }
    // Legacy shaders tell their mode by name, so "_Mode" is not read here. "Legacy
    // Shaders/Transparent/Specular" gives the specular family in Transparent mode.
    if (Contains(shader, "legacy")) {
        return GetMaterial(material, Contains(shader, "specular") ? _standardSpecular : _standard,
                           ModeOfLegacyShader(shader));
    }
    return std::make_shared<Material>(material);
}

} // namespace VRK
