#pragma once

#include <mutex>

#include "platform/bundle/gltf/source.h"

namespace VRK::Gltf {

/// Makes a material or a texture when it is first asked for. The pictures of all the file's materials are decoded at
/// once, in parallel, when the first is asked for.
class MaterialImporter {
public:
    explicit MaterialImporter(Source& source) : _source(source) {}

    /// With no index, a plain light grey.
    std::shared_ptr<Material> Get(std::optional<Index> material);
    /// Shows a texture as it is, from both sides.
    std::shared_ptr<Material> MakeSprite(Index texture);

private:
    /// An image as a material reads it: a normal map keeps only two channels.
    using Wanted = std::pair<Index, PixelFormat>;
    /// The levels of its mipmap are made with it, on the thread that decodes it.
    struct Decoded {
        Picture picture;
        std::vector<Picture> levels;
    };

    std::shared_ptr<Material> Make(const MaterialRecord& record);
    void SetTexture(Material& material, std::string_view property, std::optional<Index> texture,
                    PixelFormat format = PixelFormat::Rgba);
    /// Decodes every picture that the materials show, each on the first thread free of as many as there are cores.
    void DecodeAll();
    /// None, with a warning, for a picture that cannot be decoded: the model is shown without it.
    std::optional<Decoded> DecodeImage(Wanted wanted);

    Source& _source;
    std::map<std::optional<Index>, std::shared_ptr<Material>> _materials;
    /// By image, sampler and format; null for a picture that is left out.
    std::map<std::tuple<Index, std::optional<Index>, PixelFormat>, std::shared_ptr<Texture>> _textures;
    /// Taken out by the first texture that shows them.
    std::map<Wanted, std::optional<Decoded>> _decoded;
    bool _isDecoded = false;
    /// The pictures are decoded on several threads, and spend one allowance.
    std::mutex _spending;
};

} // namespace VRK::Gltf
