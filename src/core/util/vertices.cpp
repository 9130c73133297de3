/*
 * Copies vertices between meshes with all their channels kept in step. Each operation goes through
 * `ForEachChannel`, so a channel missing there would be lost in all of them. Triangles are not
 * among the channels, and a target mesh keeps its own.
 */
#include "core/util/vertices.h"

namespace VRK {

namespace {

template <class Visit>
void ForEachChannel(const MeshData& from, MeshData& to, Visit visit) {
    visit(from.positions, to.positions);
    visit(from.normals, to.normals);
    visit(from.tangents, to.tangents);
    visit(from.uvs, to.uvs);
    visit(from.colors, to.colors);
    visit(from.boneWeights, to.boneWeights);
    // `to` needs at least as many extras as `from`.
    for (std::size_t i = 0; i < from.extras.size(); ++i) visit(from.extras[i], to.extras[i]);
}

void CopyChannels(const MeshData& from, MeshData& to) {
    ForEachChannel(from, to, [](const auto& source, auto& target) { target = source; });
}

} // namespace

Vertices::Vertices(const Mesh& mesh) {
    CopyChannels(mesh.Data(), _data);
}

std::uint32_t Vertices::Add(const Vertices& other, std::uint32_t index) {
    const auto added = static_cast<std::uint32_t>(_data.positions.size());
    ForEachChannel(other._data, _data, [index](const auto& source, auto& target) {
        // A channel that the source lacks stays empty here, so all vertices added to one object
        // should come from sources with the same channels.
        if (!source.empty()) target.push_back(source.at(index));
    });
    return added;
}

void Vertices::AssignTo(Mesh& target) const {
    CopyChannels(_data, target.Edit());
    // Must follow the copy, as the bounds depend on the new positions.
    target.RecalculateBounds();
}

} // namespace VRK
