#include "platform/bundle/gltf/materials.h"

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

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

std::string ShaderOf(const MaterialRecord& record) {
    if (std::string named = ExtraText(record.extras, "shader"); !named.empty()) return named;
    return std::string(record.extensions.Find(UnlitExtension) ? UnlitShader : Material::StandardShader);
}

RenderMode ModeOf(const MaterialRecord& record) {
    if (record.alphaMode == "MASK") return RenderMode::Cutout;
    return record.alphaMode == "BLEND" ? RenderMode::Fade : RenderMode::Opaque;
}

TextureWrap ToOurWrap(Wrap wrap) {
    if (wrap == Wrap::ClampToEdge) return TextureWrap::Clamp;
    return wrap == Wrap::MirroredRepeat ? TextureWrap::Mirror : TextureWrap::Repeat;
}

Sampling ToSampling(const Sampler& sampler) {
    return {.filter = sampler.magFilter == Filter::Nearest ? TextureFilter::Nearest : TextureFilter::Mipmaps,
            .wrapU = ToOurWrap(sampler.wrapS),
            .wrapV = ToOurWrap(sampler.wrapT)};
}

} // namespace

std::shared_ptr<Material> MaterialImporter::Get(std::optional<Index> material) {
    std::shared_ptr<Material>& made = _materials[material];
    if (!made) made = material ? Make(At(_source->materials, *material, "material")) : Make(PlainMaterial());
    return made;
}

std::shared_ptr<Material> MaterialImporter::MakeSprite(Index texture) {
    const auto material = std::make_shared<Material>(UnlitShader);
    material->SetRenderMode(RenderMode::Fade);
    material->Set("_Cull", Culling::Off);
    SetTexture(*material, "_MainTex", texture);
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
    material->Set("_Glossiness", 1 - Clamp01(surface.roughnessFactor));
    material->Set("_BumpScale", record.normalTexture.scale);
    material->Set("_OcclusionStrength", Clamp01(record.occlusionTexture.strength));
    material->Set("_EmissionColor", ToOurColor({record.emissiveFactor, 1}));

    SetTexture(*material, "_MainTex", surface.baseColorTexture.index);
    SetTexture(*material, "_MetallicGlossMap", surface.metallicRoughnessTexture.index);
    SetTexture(*material, "_BumpMap", record.normalTexture.index, PixelFormat::Pair);
    SetTexture(*material, "_OcclusionMap", record.occlusionTexture.index);
    SetTexture(*material, "_EmissionMap", record.emissiveTexture.index);
    return material;
}

void MaterialImporter::SetTexture(Material& material, std::string_view property, std::optional<Index> texture,
                                  PixelFormat format) {
    if (!texture) return;
    const auto& [image, sampler] = At(_source->textures, *texture, "texture");
    if (!image) return;

    const auto key = std::tuple(*image, sampler, format);
    if (!_textures.contains(key)) {
        const Sampling sampling = ToSampling(sampler ? At(_source->samplers, *sampler, "sampler") : Sampler());
        DecodeAll();
        auto extracted = _decoded.extract({*image, format});
        std::optional<Decoded> decoded = extracted ? std::move(extracted.mapped()) : DecodeImage({*image, format});
        std::shared_ptr<Texture> made;
        if (decoded) {
            if (sampling.filter != TextureFilter::Mipmaps) decoded->levels.clear();
            made = std::make_shared<Texture>(std::move(decoded->picture), std::move(decoded->levels), sampling);
            // Nothing reads a model's pictures but the GPU.
            made->LetGoOnceSent();
        }
        _textures[key] = std::move(made);
    }
    if (const auto& made = _textures[key]) material.Set(property, made);
}

void MaterialImporter::DecodeAll() {
    if (std::exchange(_isDecoded, true)) return;

    std::set<Wanted> wanted;
    const auto want = [&](const TextureUse& use, PixelFormat format) {
        if (!use.index) return;
        if (const auto& image = At(_source->textures, *use.index, "texture").source) wanted.insert({*image, format});
    };
    for (const MaterialRecord& record : _source->materials) {
        want(record.pbrMetallicRoughness.baseColorTexture, PixelFormat::Rgba);
        want(record.pbrMetallicRoughness.metallicRoughnessTexture, PixelFormat::Rgba);
        want(record.normalTexture, PixelFormat::Pair);
        want(record.occlusionTexture, PixelFormat::Rgba);
        want(record.emissiveTexture, PixelFormat::Rgba);
    }
    const std::vector<Wanted> pictures(wanted.begin(), wanted.end());
    std::vector<std::optional<Decoded>> decoded(pictures.size());
    std::atomic<std::size_t> next = 0;
    std::mutex failing;
    std::exception_ptr failure;
    const auto work = [&] {
        for (std::size_t i = next++; i < pictures.size(); i = next++) {
            try {
                decoded[i] = DecodeImage(pictures[i]);
            } catch (...) {
                // Running out of the allowance refuses the model; the others go on only to end.
                const std::scoped_lock lock(failing);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    {
        const std::size_t threads = std::min<std::size_t>(pictures.size(), std::thread::hardware_concurrency());
        std::vector<std::jthread> helpers;
        for (std::size_t i = 1; i < threads; ++i) helpers.emplace_back(work);
        work();
    }
    if (failure) std::rethrow_exception(failure);
    for (std::size_t i = 0; i < pictures.size(); ++i) _decoded.emplace(pictures[i], std::move(decoded[i]));
}

std::optional<MaterialImporter::Decoded> MaterialImporter::DecodeImage(Wanted wanted) {
    const auto [image, format] = wanted;
    const std::string_view file = _source.BytesOfImage(image);
    const auto leaveOut = [&](std::string_view reason) -> std::optional<Decoded> {
        Log::Warning("Image {} of a model is left out: {}", image, reason);
        return std::nullopt;
    };
    if (!file.starts_with("\x89PNG") && !file.starts_with("\xFF\xD8")) return leaveOut("it is neither PNG nor JPEG");

    Vector2Int size;
    try {
        size = Picture::Measure(file);
    } catch (const Error& error) {
        return leaveOut(error.what());
    }
    if (std::max(size.x, size.y) > Picture::MaxSide || std::int64_t{size.x} * size.y > Picture::MaxPixels) {
        return leaveOut(fmt::format("it is too large, at {}x{} pixels", size.x, size.y));
    }
    // The file counts too: many images can name the same long one. A model beyond its allowance is refused whole.
    {
        const std::scoped_lock lock(_spending);
        _source.Memory().Spend(file.size() + std::size_t{4} * size.x * size.y);
    }
    try {
        Picture picture = Picture::Decode(file);
        if (format == PixelFormat::Pair) picture = picture.Paired();
        std::vector<Picture> levels = LevelsBelow(picture);
        return Decoded{std::move(picture), std::move(levels)};
    } catch (const Error& error) {
        return leaveOut(error.what());
    }
}

} // namespace VRK::Gltf
