#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/base/files.h"
#include "samples/kit/mesh.h"

namespace VRK::Samples {

/// How a surface takes the light. Its colour is that of its vertices.
struct Finish {
    float roughness = 0.5f;
    float metallic = 0;
    float opacity = 1;
    Color glow = Color::Black;
    /// The light is already in the colours.
    bool isUnlit = false;
    /// A JPEG file, laid on by the vertices' `uv`.
    Bytes picture;
    /// A JPEG file of the directions that the surface faces, in the plane of its `uv`, laid on as `picture` is.
    Bytes normalMap;
    /// Its back faces are drawn too.
    bool isDoubleSided = false;
    /// The material's name, one material for every piece of an equal finish, as exporters share them; else the
    /// part's, a material for each piece.
    std::string name;

    bool operator==(const Finish&) const = default;
};

inline const Finish Matte{.roughness = 0.8f};
inline const Finish Satin{.roughness = 0.5f};
inline const Finish Glossy{.roughness = 0.3f};

/// How far a moving part is from where it was modelled. It turns and stretches about its pivot.
struct Pose {
    Vector3 offset;
    Quaternion rotation;
    Vector3 scale{1};
};

/// What a label can point at: one node, named as the label is in English.
struct Part {
    struct Piece {
        Mesh mesh;
        Finish finish;
    };

    Part& Add(const Mesh& mesh, const Finish& finish = Satin);
    /// A node of its own below this one, which the part's label still points at; made when it is first named.
    Part& Child(std::string_view childName);
    /// `poseAt` is given the share of the model's period that has passed.
    Part& Animate(Vector3 about, std::function<Pose(float)> poseAt);

    /// Words that stand at the part's place, facing the viewer, `size` high.
    struct Caption {
        std::string text;
        float size = 0.3f;
        Color color = Color::White;
        std::string align = "center";
    };

    std::string name;
    std::vector<Piece> pieces;
    /// A scale that the node takes and its meshes give back, so that they keep their size: whoever copies the node and
    /// keeps its scale keeps their size.
    float keptScale = 1;
    Vector3 pivot;
    /// Where a part stands, for one that is not to stand at the middle of its pieces.
    std::optional<Vector3> at;
    /// Of the part's node, about its place; a caption's words grow with it.
    Vector3 scale{1};
    std::optional<Caption> caption;
    std::function<Pose(float)> motion;
    /// Parts whose meshes make up this one. They are not animated.
    std::vector<Part> children;
};

struct Bone {
    std::string name;
    Vector3 position;
};

struct Model {
    /// Adds the part when it is first named.
    Part& operator[](std::string_view partName);

    /// Turns the whole model, centres it, and scales it to reach `reach` from the centre along its longest axis.
    /// A part's stretching is not turned, so such a model is turned only about the axis that it stretches along.
    void Present(Quaternion rotation, float reach);

    std::string name;
    std::deque<Part> parts;
    /// A chain in which each bone is the child of the one before. With any, every part is skinned.
    std::vector<Bone> bones;
    /// The length of the parts' motion, in seconds.
    float period = 0;
    /// Where the camera stands in a scene that surrounds it.
    std::optional<Vector3> viewpoint;
};

} // namespace VRK::Samples
