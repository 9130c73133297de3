#include "generated_library.h"

#include <array>
#include <fstream>
#include <map>
#include <span>

#include <fmt/format.h>

#include "platform/base/files.h"
#include "samples/kit/compression.h"
#include "samples/kit/glb_writer.h"
#include "samples/kit/noise.h"
#include "samples/kit/picture.h"
#include "samples/kit/surfaces.h"

namespace VRK::Bench {
namespace {

/// Far from the ids of the samples.
constexpr int FirstId = 50'000;
constexpr char Sample[] = "human-eye";

enum class Compression { None, Draco };

/// Puts a model in a folder of its own in the library, under the generated topic.
void WriteAsset(const Path& library, std::string_view folderName, int id, std::string_view title,
                const Samples::Model& model, Compression compression = Compression::None) {
    const Path folder = library / folderName;
    std::filesystem::create_directory(folder);
    const Bytes file = Samples::ToGlb(model);
    WriteFileAtomically(folder / "model.glb",
                        compression == Compression::Draco ? Samples::WithCompressedMeshes(file) : file);
    std::filesystem::create_symlink(InstallFolder() / "samples" / Sample / "thumbnail.png", folder / "thumbnail.png");
    std::ofstream(folder / "asset.yaml") << fmt::format(
        "id: {}\n"
        "name: {{en-US: {}, nb-NO: {}, nn-NO: {}}}\n"
        "type: 3d model\n"
        "file: model.glb\n"
        "thumbnail: thumbnail.png\n"
        "place: [Grade 8, Science, {}]\n",
        id, title, title, title, GeneratedTopic);
}

Samples::Model Skull() {
    constexpr float Wall = 0.015f;
    Samples::Model model{.name = "Skull"};
    const auto isBone = [](Vector3 point) {
        const bool isSocket = point.z > 0.25f && point.y > -0.05f && point.y < 0.15f &&
                              glm::distance(Vector2(std::abs(point.x), point.y), Vector2(0.17f, 0.05f)) < 0.1f;
        return point.y > -0.32f && !isSocket;
    };
    Samples::Mesh cranium = Samples::Ball(0.5f, 330).Where(isBone).Deform(
        [](Vector3 point) { return point * (1 + 0.04f * Samples::Noise(point * 5.0f, 3)); });
    cranium.Thicken(Wall);
    const Bytes picture = Samples::PaintJpeg(1024, 1024, [](Vector2 uv) {
        const float grain = 0.5f + 0.5f * std::sin(uv.x * 90) * std::sin(uv.y * 70);
        return Color{0.85f - 0.1f * grain, 0.8f - 0.1f * grain, 0.7f - 0.08f * grain};
    });
    model["Cranium"].Add(cranium, {.roughness = 0.7f, .picture = picture});
    Samples::Mesh jaw = Samples::Ring(0.3f, 0.05f, 160, 48);
    jaw.Scale({1, 0.6f, 1.2f}).Move({0, -0.42f, 0.08f});
    model["Mandible"].Add(jaw, {.roughness = 0.7f, .picture = picture});
    model.Present(Quaternion(), 1);
    return model;
}

/// The skeleton's normal maps, the first `SmallMaps` of `SmallMapSide` on a side and the rest of `MapSide`.
std::vector<Bytes> NormalMaps() {
    using Library = TexturedModelLibrary;
    std::vector<Bytes> maps;
    for (int i = 0; i < Library::Maps; ++i) {
        const float ridges = 8 + static_cast<float>(i);
        const int side = i < Library::SmallMaps ? Library::SmallMapSide : Library::MapSide;
        maps.push_back(Samples::PaintJpeg(side, side, [ridges](Vector2 uv) {
            const float slope = 0.3f * std::sin(uv.x * ridges * 6.283f);
            return Color{0.5f + slope, 0.5f, 1};
        }));
    }
    return maps;
}

/// Where a bone of a skeleton goes: two to four groups down, in rows of ten.
Samples::Part& BoneOf(Samples::Model& model, int i) {
    constexpr std::array Regions{"Skull", "Spine", "Thorax", "Upper limbs", "Lower limbs"};
    Samples::Part& region = model[Regions[i % Regions.size()]];
    Samples::Part& side = region.Child(i % 2 == 0 ? "Left" : "Right");
    Samples::Part& group = i % 3 == 0 ? side.Child(fmt::format("Group {}", i / 30 + 1)) : side;
    return group.Child(fmt::format("Bone {}", i + 1));
}

Vector3 PlaceOf(int i) {
    return {static_cast<float>(i % 10), 0, static_cast<float>(i / 10)};
}

/// A skeleton as anatomy's makers export one, each bone with a normal map of its own of `maps`, or none.
Samples::Model Skeleton(const std::vector<Bytes>& maps) {
    Samples::Model model{.name = "Skeleton"};
    for (int i = 0; i < TexturedModelLibrary::Maps; ++i) {
        Samples::Finish finish{.roughness = 0.6f};
        if (!maps.empty()) {
            finish.normalMap = maps[i];
            // Else the bones would share one material.
            finish.name = fmt::format("Bone {}", i + 1);
        }
        BoneOf(model, i).Add(Samples::Cylinder(0.12f, 0, 0.8f, 24).Move(PlaceOf(i)), finish);
    }
    model.Present(Quaternion(), 1);
    return model;
}

/// The skeleton of `maps` in the shape of the exported ones: 144 bones of some 500,000 triangles in all, 106 of them
/// of some 1,500 triangles and 38 of some 9,200, every map on a bone of its own and 12 bones without.
Samples::Model FullSkeleton(const std::vector<Bytes>& maps) {
    Samples::Model model{.name = "Skeleton"};
    for (int i = 0; i < ExportedModelShapes::SkeletonMeshes; ++i) {
        Samples::Finish finish{.roughness = 0.6f, .name = fmt::format("Bone {}", i + 1)};
        if (i < TexturedModelLibrary::Maps) finish.normalMap = maps[i];
        const bool isLarge = i >= TexturedModelLibrary::SmallMaps && i < TexturedModelLibrary::Maps;
        BoneOf(model, i).Add(Samples::Ball(0.4f, isLarge ? 96 : 39).Move(PlaceOf(i)), finish);
    }
    model.Present(Quaternion(), 1);
    return model;
}

/// A hand in the shape of the exported one: 223 meshes of some 280,000 triangles in all, 202 of some 600 and 21 of some
/// 7,500, in fingers of small groups; two meshes share each material, and each material has a normal map of 512 by
/// 512 of the skeleton's.
Samples::Model Hand(const std::vector<Bytes>& maps) {
    Samples::Model model{.name = "Hand"};
    for (int i = 0; i < ExportedModelShapes::HandMeshes; ++i) {
        const int material = i / 2;
        const Samples::Finish finish{.roughness = 0.6f,
                                     .normalMap = maps[material % TexturedModelLibrary::SmallMaps],
                                     .name = fmt::format("Tissue {}", material + 1)};
        const bool isLarge = i % 11 == 0 && i / 11 < ExportedModelShapes::LargeHandMeshes;
        Samples::Part& finger = model[fmt::format("Finger {}", i % 5 + 1)];
        finger.Child(fmt::format("Layer {}", i / 25 + 1))
            .Child(fmt::format("Piece {}", i + 1))
            .Add(Samples::Ball(0.3f, isLarge ? 87 : 25).Move(Vector3(i % 5, 0, i / 5) * 0.5f), finish);
    }
    model.Present(Quaternion(), 1);
    return model;
}

/// A closed, lumpy spindle from `from` to `to`, `radius` thick, with texture coordinates that meet in a seam along its
/// length: 1,400 triangles.
Samples::Mesh Spindle(Vector3 from, Vector3 to, float radius, float seed) {
    constexpr int Around = 35, Along = 20;
    const Vector3 axis = to - from;
    const Vector3 side = glm::normalize(
        glm::cross(axis, std::abs(axis.z) < 0.9f * glm::length(axis) ? Vector3(0, 0, 1) : Vector3(1, 0, 0)));
    const Vector3 other = glm::normalize(glm::cross(axis, side));
    return Samples::Sheet(Around, Along, [&](float u, float v) {
        const float angle = u * 2 * Pi, along = v * Pi;
        const Vector3 round = (side * std::cos(angle) + other * std::sin(angle)) * std::sin(along);
        const Vector3 point = from + axis * (0.5f - 0.5f * std::cos(along)) + round * radius;
        const float lumps = 1 + 0.15f * Samples::Noise(point * 9.0f + Vector3(seed), 2);
        return Samples::Vertex{.position = from + axis * (0.5f - 0.5f * std::cos(along)) + round * radius * lumps,
                               .uv = {u, v}};
    });
}

/// A hand as anatomy's makers export one: a mesh of its own for each bone, tendon, vessel, nerve and muscle, each kind
/// one material.
Samples::Model Hand() {
    const auto finish = [](std::string name, Color color) {
        return Samples::Finish{.roughness = 0.6f,
                               .picture = Samples::PaintJpeg(
                                   256, 256,
                                   [color](Vector2 uv) {
                                       const float grain = 0.9f + 0.1f * std::sin(uv.x * 80) * std::sin(uv.y * 60);
                                       return Color{color.r * grain, color.g * grain, color.b * grain};
                                   }),
                               .isDoubleSided = true,
                               .name = std::move(name)};
    };
    const Samples::Finish bone = finish("Bone", {0.9f, 0.86f, 0.76f}), tendon = finish("Tendon", {0.95f, 0.93f, 0.88f}),
                          vessel = finish("Vessel", {0.75f, 0.15f, 0.15f}),
                          nerve = finish("Nerve", {0.95f, 0.85f, 0.3f}), muscle = finish("Muscle", {0.7f, 0.3f, 0.28f});
    Samples::Model model{.name = "Hand"};
    int count = 0;
    const auto add = [&](Samples::Part& region, const std::string& name, Vector3 from, Vector3 to, float radius,
                         const Samples::Finish& kind) {
        region.Child(fmt::format("{} {}", name, ++count))
            .Add(Spindle(from, to, radius, static_cast<float>(count)), kind);
    };
    // Four fingers of four bones and a thumb of three, each bone with two tendons, two vessels and two nerves.
    for (int digit = 0; digit < 5; ++digit) {
        Samples::Part& region = model[fmt::format("Digit {}", digit + 1)];
        const bool isThumb = digit == 0;
        const Vector3 base =
            isThumb ? Vector3(-0.45f, 0.25f, 0) : Vector3(-0.3f + 0.2f * static_cast<float>(digit - 1), 0.1f, 0);
        const Vector3 direction =
            glm::normalize(isThumb ? Vector3(-0.6f, 1, 0.2f) : Vector3(0.05f * static_cast<float>(digit - 2), 1, 0));
        const std::array lengths{0.9f, 0.45f, 0.3f, 0.22f};
        Vector3 at = base;
        for (int segment = isThumb ? 1 : 0; segment < 4; ++segment) {
            const Vector3 end = at + direction * lengths[segment];
            const float radius = 0.055f - 0.008f * static_cast<float>(segment);
            add(region, "Bone", at, end, radius, bone);
            for (const float sideways : {-1.0f, 1.0f}) {
                const Vector3 dorsal(0, 0, sideways * radius * 1.3f), lateral(sideways * radius * 1.3f, 0, 0);
                add(region, "Tendon", at + dorsal, end + dorsal, radius * 0.25f, tendon);
                add(region, "Vessel", at + lateral + dorsal * 0.5f, end + lateral + dorsal * 0.5f, radius * 0.18f,
                    vessel);
                add(region, "Nerve", at + lateral - dorsal * 0.5f, end + lateral - dorsal * 0.5f, radius * 0.12f,
                    nerve);
            }
            at = end + direction * 0.02f;
        }
    }
    Samples::Part& wrist = model["Wrist"];
    for (int carpal = 0; carpal < 8; ++carpal) {
        const Vector3 at(-0.3f + 0.2f * static_cast<float>(carpal % 4), -0.05f - 0.13f * static_cast<float>(carpal / 4),
                         0);
        add(wrist, "Carpal", at - Vector3(0.05f, 0, 0), at + Vector3(0.05f, 0, 0), 0.06f, bone);
    }
    // The muscles of the palm and the wrist, in rows across it, in front of the bones and behind them.
    Samples::Part& palm = model["Palm"];
    for (int i = 0; count < ManyMeshesLibrary::Meshes; ++i) {
        const float x = -0.38f + 0.11f * static_cast<float>(i % 8), y = -0.3f + 0.13f * static_cast<float>(i / 8 % 8);
        const float z = (i / 64 % 2 == 0 ? 1.0f : -1.0f) * 0.1f;
        add(palm, "Muscle", {x, y - 0.06f, z}, {x + 0.02f, y + 0.06f, z}, 0.045f, muscle);
    }
    model.Present(Quaternion(), 1);
    return model;
}

/// The mesh cut into patches, of the triangles whose middles lie in one cube `cell` wide, each with copies of its own
/// of its vertices and a place of its own in the picture, as exporters cut a large mesh for its texture.
Samples::Mesh Patched(const Samples::Mesh& mesh, float cell, int& patchCount) {
    constexpr int Row = 128; // Patches in a row of the picture.
    std::map<std::tuple<int, int, int>, int> patches;
    std::map<std::pair<int, std::uint32_t>, std::uint32_t> copies;
    Samples::Mesh patched;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto corners = std::span(mesh.indices).subspan(i, 3);
        const Vector3 middle = (mesh.vertices[corners[0]].position + mesh.vertices[corners[1]].position +
                                mesh.vertices[corners[2]].position) /
                               3.0f;
        const glm::ivec3 at(glm::floor(middle / cell));
        const int patch = patches.try_emplace({at.x, at.y, at.z}, static_cast<int>(patches.size())).first->second;
        for (const std::uint32_t vertex : corners) {
            const auto [copy, isNew] =
                copies.try_emplace({patch, vertex}, static_cast<std::uint32_t>(patched.vertices.size()));
            if (isNew) {
                Samples::Vertex inPatch = mesh.vertices[vertex];
                inPatch.uv = (Vector2(patch % Row, patch / Row) + 0.05f + 0.9f * glm::fract(inPatch.uv * 40.0f)) /
                             static_cast<float>(Row);
                patched.vertices.push_back(inPatch);
            }
            patched.indices.push_back(copy->second);
        }
    }
    patchCount = static_cast<int>(patches.size());
    return patched;
}

} // namespace

GeneratedLibrary::GeneratedLibrary(int assetCount) {
    const Path sample = InstallFolder() / "samples" / Sample;
    for (int i = 1; i <= assetCount; ++i) {
        const Path folder = _folder / fmt::format("specimen-{}", i);
        std::filesystem::create_directory(folder);
        for (const char* file : {"model.glb", "thumbnail.png"})
            std::filesystem::create_symlink(sample / file, folder / file);
        std::ofstream(folder / "asset.yaml") << fmt::format(
            "id: {}\n"
            "name: {{en-US: Specimen {}, nb-NO: Prøve {}, nn-NO: Prøve {}}}\n"
            "type: 3d model\n"
            "file: model.glb\n"
            "thumbnail: thumbnail.png\n"
            "place: [Grade 8, Science, {}]\n",
            FirstId + i, i, i, i, GeneratedTopic);
    }
}

LargeModelLibrary::LargeModelLibrary() {
    constexpr int Stones = 12;
    constexpr int Segments = 210; // Some 44,000 triangles a stone.
    Samples::Model model{.name = "Column"};
    for (int i = 0; i < Stones; ++i) {
        Samples::Mesh stone = Samples::Ball(0.5f, Segments).Deform([i](Vector3 point) {
            return point * (1 + 0.12f * Samples::Noise(point * 6.0f + Vector3(static_cast<float>(i)), 3));
        });
        stone.Scale({1, 0.6f, 1}).Move({0, 0.62f * static_cast<float>(i), 0});
        model[fmt::format("Stone {}", i + 1)].Add(stone.Paint(Samples::Rgb(0xC8B8A0 + 0x060402 * (i % 4))));
    }
    model.Present(Quaternion(), 1);
    WriteAsset(_folder.GetPath(), "column", FirstId - 1, LargeModelTitle, model);
}

TexturedModelLibrary::TexturedModelLibrary() {
    const std::vector<Bytes> maps = NormalMaps();
    WriteAsset(_folder.GetPath(), "skull", FirstId - 2, SkullTitle, Skull());
    WriteAsset(_folder.GetPath(), "mapped", FirstId - 3, MappedTitle, Skeleton(maps));
    WriteAsset(_folder.GetPath(), "unmapped", FirstId - 4, UnmappedTitle, Skeleton({}));
    WriteAsset(_folder.GetPath(), "exported-skeleton", FirstId - 5, ExportedSkeletonTitle, FullSkeleton(maps),
               Compression::Draco);
    WriteAsset(_folder.GetPath(), "exported-hand", FirstId - 6, ExportedHandTitle, Hand(maps), Compression::Draco);
}

ManyMeshesLibrary::ManyMeshesLibrary() {
    WriteAsset(_folder.GetPath(), "hand", FirstId - 5, HandTitle, Hand());
}

PatchedModelLibrary::PatchedModelLibrary() {
    const auto isBone = [](Vector3 point) { return point.y > -0.32f; };
    const Samples::Mesh cranium = Samples::Ball(0.5f, 300).Where(isBone).Deform(
        [](Vector3 point) { return point * (1 + 0.04f * Samples::Noise(point * 5.0f, 3)); });
    const Bytes picture = Samples::PaintJpeg(1024, 1024, [](Vector2 uv) {
        const float grain = 0.5f + 0.5f * std::sin(uv.x * 900) * std::sin(uv.y * 700);
        return Color{0.85f - 0.1f * grain, 0.8f - 0.1f * grain, 0.7f - 0.08f * grain};
    });
    Samples::Model model{.name = "Skull"};
    // Some three quads across.
    model["Cranium"].Add(Patched(cranium, 0.03f, _patches), {.roughness = 0.7f, .picture = picture});
    model.Present(Quaternion(), 1);
    WriteAsset(_folder.GetPath(), "patched", FirstId - 7, PatchedTitle, model);
}

} // namespace VRK::Bench
