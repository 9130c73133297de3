#pragma once

#include "platform/bundle/gltf/source.h"

namespace VRK::Gltf {

/// Makes a material or a texture when it is first asked for.
class MaterialImporter {
public:
    explicit MaterialImporter(Source& source) : _source(source) {}

    /// With no index, a plain light grey.
    std::shared_ptr<Material> Get(std::optional<Index> material);
    /// Shows a texture as it is, from both sides.
    std::shared_ptr<Material> MakeSprite(Index texture);

private:
    std::shared_ptr<Material> Make(const MaterialRecord& record);
    void SetTexture(Material& material, std::string_view property, std::optional<Index> texture);
    /// None, with a warning, for a picture that cannot be decoded: the model is shown without it.
    std::optional<Picture> DecodeImage(Index image);

    Source& _source;
    std::map<std::optional<Index>, std::shared_ptr<Material>> _materials;
    /// By image and sampler; null for a picture that is left out.
    std::map<std::pair<Index, std::optional<Index>>, std::shared_ptr<Texture>> _textures;
};

} // namespace VRK::Gltf
