#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/math/rotation.h"
#include "platform/render/animation_clip.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/text/text_style.h"

namespace VRK {

/// Words in the scene, which read from the model's front. They begin at, are centred on or end at their node.
struct BundleText {
    std::string text;
    /// In the node's units.
    float size = 1;
    Color color = Color::White;
    HorizontalAlign align = HorizontalAlign::Center;
};

/// What a scene object is made from. Other nodes are named by their index in the bundle.
struct BundleNode {
    std::string name;
    std::string tag;
    bool isActive = true;
    std::optional<std::size_t> parent;

    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1};

    std::shared_ptr<Mesh> mesh;
    /// One for each sub-mesh.
    std::vector<std::shared_ptr<Material>> materials;
    /// One for each of the mesh's bind poses.
    std::vector<std::size_t> bones;
    std::optional<BundleText> text;
    /// Only a root has any. Their targets are counted from the root.
    std::vector<std::shared_ptr<const AnimationClip>> clips;
};

/// How much a bundle may ask for. A small file can describe a huge scene, so its own size is no guide: each node is an
/// object that every module walks, and each draw a call in every frame, a material to set up and a part to pick, so
/// they are bounded as the bytes are, well above what the largest models that people make need.
struct BundleLimits {
    std::size_t jsonValues = 2'000'000;
    std::size_t nodes = 10'000;
    std::size_t depth = 200;
    std::size_t letters = 100'000;
    /// These count a mesh once for each node that shows it: a draw for each of its primitives, and one for each text.
    std::size_t draws = 5'000;
    std::size_t triangles = 8'000'000;
    /// In bytes: all that is decoded, textures included.
    std::size_t memory = 1024 << 20;
};

/// When a bundle's pictures are decoded and sent to the GPU.
enum class BundlePictures {
    WhenDrawn, ///< Each once a `Screen` first draws it: a bundle may hold many that are never shown.
    WhileRead, ///< While its meshes are decoded, for a model that is shown whole once it is read.
};

/// Why a file that could be read is refused: it asks for more than the limits allow, or for what is not read. Unlike
/// damage, which a file fetched again is free of, this stays with the file.
class UnshowableError : public Error {
public:
    using Error::Error;
};

/// All that a bundle holds, checked and turned into our left-handed space. Plain data, which any thread may read in.
///
/// A bundle is a glTF 2.0 binary that refers to no other file, though it may embed some as data addresses. Its meshes
/// and buffer views may be compressed, and a picture that cannot be decoded is left out with a warning. These `extras`
/// are understood, and nothing else:
///
///     of a node       active: false      tag: "Name"      sprite: the index of a texture, shown on a square
///                     label: {text: "Words", size: 0.3, color: "#FFC857", align: "left", "center" or "right"}
///     of a material   shader: "Name"
///
/// Where a skin or an animation spans several roots, all are put under a new one. Points, lines, morph targets, cameras
/// and lights are left out.
struct BundleContent {
    /// Both throw, with the reason, for a file that is damaged, and an `UnshowableError` for one that is unsupported or
    /// beyond the limits.
    static BundleContent Parse(std::string_view file, const BundleLimits& limits = {},
                               BundlePictures pictures = BundlePictures::WhenDrawn);
    static BundleContent Load(const Path& file, BundlePictures pictures = BundlePictures::WhenDrawn);
    /// Throws, as `Parse` would, for a file that asks for more nodes or draws than the limits allow, reading only its
    /// document: quick, whatever its meshes hold.
    static void CheckDemand(std::string_view file, const BundleLimits& limits = {});

    /// Each node is followed by all that lie below it.
    std::vector<BundleNode> nodes;
};

} // namespace VRK
