#pragma once

#include "platform/bundle/gltf/source.h"
#include "platform/render/picture_decoder.h"

namespace VRK::Gltf {

/// Makes a material or a texture when it is first asked for. A texture's picture is decoded later, on the threads of a
/// `PictureDecoder` of the file's own, once a `Screen` first wants to draw it, or at once with
/// `BundlePictures::WhileRead`, to be sent as it comes: only a few stand decoded at once.
class MaterialImporter {
public:
    explicit MaterialImporter(Source& source, BundlePictures pictures = BundlePictures::WhenDrawn)
        : _source(source), _pictures(pictures) {}

    /// With no index, a plain light grey.
    std::shared_ptr<Material> Get(std::optional<Index> material);
    /// Shows a texture as it is, from both sides. Its picture is there at once.
    std::shared_ptr<Material> MakeSprite(Index texture);

private:
    std::shared_ptr<Material> Make(const MaterialRecord& record);
    void SetTexture(Material& material, std::string_view property, std::optional<Index> texture,
                    PixelFormat format = PixelFormat::Rgba);
    /// Null, with a warning, for a picture that is left out, as one that is neither PNG nor JPEG or is too large: the
    /// model is shown without it. One that turns out damaged as it is decoded shows a plain stand-in.
    std::shared_ptr<Texture> MakeTexture(Index image, PixelFormat format, const Sampling& sampling);

    Source& _source;
    const BundlePictures _pictures;
    std::map<std::optional<Index>, std::shared_ptr<Material>> _materials;
    /// By image, sampler and format; null for a picture that is left out.
    std::map<std::tuple<Index, std::optional<Index>, PixelFormat>, std::shared_ptr<Texture>> _textures;
    std::shared_ptr<PictureDecoder> _decoder;
};

} // namespace VRK::Gltf
