/*
 * Makes materials from a model's records and textures from its images, and keeps them so that
 * later requests share them. Get looks a material up and has Make fill in a new one; SetTexture
 * does the same for textures, under a key of image, sampler and format. MakeTexture checks a
 * picture's kind and size before a copy of its bytes goes to the decoder that the model's textures
 * share. A picture that is left out costs a warning and the map, while running out of the source's
 * memory allowance ends the import with an error.
 */
#include "platform/bundle/gltf/materials.h"

#include "platform/base/log.h"
#include "platform/bundle/gltf/space.h"

namespace VRK::Gltf {

namespace {

constexpr std::string_view UnlitShader = "Unlit";

/// The format's own default is rough metal, which looks dull and dark.
MaterialRecord PlainMaterial() {
    return {.pbrMetallicRoughness = {
                .baseColorFactor = {0.7f, 0.7f, 0.7f, 1}, .metallicFactor = 0, .roughnessFactor = 0.6f}};
}

// A text under "shader" in the extras wins over the unlit extension. An empty text or a value of
// another kind counts as not given, since ExtraText returns an empty text for both.
std::string ShaderOf(const MaterialRecord& record) {
    if (std::string named = ExtraText(record.extras, "shader"); !named.empty()) return named;
    return std::string(record.extensions.Find(UnlitExtension) ? UnlitShader : Material::StandardShader);
}

// A mode other than MASK and BLEND, a misspelt one included, counts as opaque.
RenderMode ModeOf(const MaterialRecord& record) {
    if (record.alphaMode == "MASK") return RenderMode::Cutout;
    return record.alphaMode == "BLEND" ? RenderMode::Fade : RenderMode::Opaque;
}

TextureWrap ToOurWrap(Wrap wrap) {
    if (wrap == Wrap::ClampToEdge) return TextureWrap::Clamp;
    return wrap == Wrap::MirroredRepeat ? TextureWrap::Mirror : TextureWrap::Repeat;
}

// The magnifying filter alone decides: nearest stays nearest, and a linear or absent one gets
// mipmaps. The sampler's minifying filter has no say.
Sampling ToSampling(const Sampler& sampler) {
    return {.filter = sampler.magFilter == Filter::Nearest ? TextureFilter::Nearest : TextureFilter::Mipmaps,
            .wrapU = ToOurWrap(sampler.wrapS),
            .wrapV = ToOurWrap(sampler.wrapT)};
}

} // namespace

std::shared_ptr<Material> MaterialImporter::Get(std::optional<Index> material) {
    // The lookup adds a null entry for a new key, which the next line fills. If Make throws, the
    // entry stays null and a later call tries again. No index is a key too, so primitives without
    // a material share one plain material.
    std::shared_ptr<Material>& made = _materials[material];
    if (!made) made = material ? Make(At(_source->materials, *material, "material")) : Make(PlainMaterial());
    return made;
}

// Each call makes a new material, but the texture comes from the same cache as those of the
// models' materials.
std::shared_ptr<Material> MaterialImporter::MakeSprite(Index texture) {
    const auto material = std::make_shared<Material>(UnlitShader);
    material->SetRenderMode(RenderMode::Fade);
    material->Set("_Cull", Culling::Off);
    SetTexture(*material, "_MainTex", texture);
    // Few and small, and laid out by their size, which only the picture gives.
    if (const auto made = material->GetTexture()) made->WaitForPicture();
    return material;
}

std::shared_ptr<Material> MaterialImporter::Make(const MaterialRecord& record) {
    const auto material = std::make_shared<Material>(ShaderOf(record));
    material->SetName(CheckedName(record.name));
    if (ModeOf(record) != RenderMode::Opaque) material->SetRenderMode(ModeOf(record));
    if (record.doubleSided) material->Set("_Cull", Culling::Off);

    const Surface& surface = record.pbrMetallicRoughness;
    material->Set("_Color", ToOurColor(surface.baseColorFactor));
    material->Set("_Cutoff", Clamp01(record.alphaCutoff));
    material->Set("_Metallic", Clamp01(surface.metallicFactor));
    // Glossiness runs opposite to roughness, so the plain material's roughness of 0.6 becomes 0.4.
    material->Set("_Glossiness", 1 - Clamp01(surface.roughnessFactor));
    material->Set("_BumpScale", record.normalTexture.scale);
    material->Set("_OcclusionStrength", Clamp01(record.occlusionTexture.strength));
    material->Set("_EmissionColor", ToOurColor({record.emissiveFactor, 1}));

    SetTexture(*material, "_MainTex", surface.baseColorTexture.index);
    SetTexture(*material, "_MetallicGlossMap", surface.metallicRoughnessTexture.index);
    // The normal map asks for a format of its own. As the format is part of the texture's key, an
    // image that serves both as colour and as normal map becomes two textures.
    SetTexture(*material, "_BumpMap", record.normalTexture.index, PixelFormat::Pair);
    SetTexture(*material, "_OcclusionMap", record.occlusionTexture.index);
    SetTexture(*material, "_EmissionMap", record.emissiveTexture.index);
    return material;
}

void MaterialImporter::SetTexture(Material& material, std::string_view property, std::optional<Index> texture,
                                  PixelFormat format) {
    if (!texture) return;
    const auto& [image, sampler] = At(_source->textures, *texture, "texture");
    // A texture may name no image; the material's property is then left untouched.
    if (!image) return;

    const auto key = std::tuple(*image, sampler, format);
    if (!_textures.contains(key)) {
        // A texture without a sampler takes the defaults of an empty Sampler record.
        const Sampling sampling = ToSampling(sampler ? At(_source->samplers, *sampler, "sampler") : Sampler());
        // A null result is stored as well, so an image that is left out is measured and warned
        // about once for each key, however many materials use it.
        _textures[key] = MakeTexture(*image, format, sampling);
    }
    if (const auto& made = _textures[key]) material.Set(property, made);
}

std::shared_ptr<Texture> MaterialImporter::MakeTexture(Index image, PixelFormat format, const Sampling& sampling) {
    const std::string_view file = _source.BytesOfImage(image);
    const auto leaveOut = [&](std::string_view reason) -> std::shared_ptr<Texture> {
        Log::Warning("Image {} of a model is left out: {}", image, reason);
        return nullptr;
    };
    // The first bytes decide the kind, whatever type the file states for the image. An image
    // without data arrives here as an empty view and is left out too.
    if (!file.starts_with("\x89PNG") && !file.starts_with("\xFF\xD8")) return leaveOut("it is neither PNG nor JPEG");

    Vector2Int size;
    try {
        // The try block covers the measuring alone. An error from the memory allowance further
        // down must get through, as it refuses the whole model.
        size = Picture::Measure(file);
    } catch (const Error& error) {
        return leaveOut(error.what());
    }
    // The product is taken in 64 bits, as two sides can overflow an int: 50,000 by 50,000 is 2.5
    // billion, beyond 2,147,483,647.
    if (std::max(size.x, size.y) > Picture::MaxSide || std::int64_t{size.x} * size.y > Picture::MaxPixels) {
        return leaveOut(fmt::format("it is too large, at {}x{} pixels", size.x, size.y));
    }
    // The file counts too: many images can name the same long one. A model beyond its allowance is refused whole.
    _source.Memory().Spend(file.size() + std::size_t{4} * size.x * size.y);

    // Made with the first picture that passes the checks, so a model without pictures gets no
    // decoder.
    if (!_decoder) _decoder = std::make_shared<PictureDecoder>();
    // What every map shows where it has no picture: white for colour, occlusion and the factors, flat for a normal.
    const Picture standIn = format == PixelFormat::Pair ? Picture({1, 1}, Color::FromBytes(128, 128, 255)).Paired()
                                                        : Picture({1, 1}, Color::White);
    auto texture = std::make_shared<Texture>(
        standIn,
        PictureDecoder::Add(_decoder, std::string(file), size, format, sampling.filter == TextureFilter::Mipmaps,
                            fmt::format("Image {} of a model", image)),
        sampling);
    if (_pictures == BundlePictures::WhileRead) Texture::SendAhead(texture);
    // The decoder has a copy.
    _source.LetGo(file);
    return texture;
}

} // namespace VRK::Gltf
