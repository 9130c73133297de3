#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/base/files.h"

/// The decoders of the two ways in which glTF files compress their meshes. Each throws for data that it cannot decode.
namespace VRK::Gltf {

struct DecodedAttribute {
    int components = 0;
    /// `components` numbers for each vertex.
    std::vector<float> values;
    /// The largest whole number of the type that they were stored as, by which normalised numbers are divided; 0 for
    /// any other type.
    float largest = 0;
};

struct DecodedMesh {
    std::uint32_t vertexCount = 0;
    /// Three corners for each triangle.
    std::vector<std::uint32_t> indices;
    /// By the ids that the primitive names them by.
    std::map<std::uint32_t, DecodedAttribute> attributes;
};

/// A primitive of the mesh compression extension.
DecodedMesh DecodeCompressedMesh(std::string_view bytes);
/// `count` such primitives, whose bytes `bytesOf` gives, decoded on as many threads as there are cores and handed to
/// `take` on this one in their order, each once those before it have been taken. `bytesOf` is called on those threads
/// while `take` runs, and may read nothing that `take` changes. A few for each thread are decoded ahead of those taken,
/// and no more, so that a file of many meshes never stands decoded whole beside what is made of them. What the first
/// of them that fails throws, in that order, is thrown, and none after it is taken.
void DecodeCompressedMeshes(std::size_t count, const std::function<std::string_view(std::size_t)>& bytesOf,
                            const std::function<void(std::size_t, DecodedMesh)>& take);

/// A buffer view of the buffer compression extension: `count` elements of `stride` bytes. `mode` and `filter` are
/// spelt as the file spells them.
Bytes DecodeCompressedView(std::string_view bytes, std::size_t count, std::size_t stride, std::string_view mode,
                           std::string_view filter);

} // namespace VRK::Gltf
