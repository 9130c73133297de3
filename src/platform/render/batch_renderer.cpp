/*
 * Bakes placed meshes into single ones by transforming every vertex and shifting the indices to
 * match. `Joined` does so for different meshes, `Batched` for many copies of one. The renderer's
 * setters only mark its meshes as stale; `ShownMesh` bakes both the full batch and a thinned draft
 * when it is next asked, and `Place` offers the draft once there are enough copies.
 */
#include "platform/render/batch_renderer.h"

#include "platform/scene/component_type.h"

namespace VRK {

VRK_REGISTER_COMPONENT(BatchRenderer, "batch");

namespace {

/// Of the copies, a draft shows one in so many.
constexpr std::size_t DraftShare = 6;

template <class T>
void Reserve(std::vector<T>& channel, const std::vector<T>& one, std::size_t copies) {
    if (!one.empty()) channel.reserve(one.size() * copies);
}

} // namespace

MeshData Joined(const std::vector<std::pair<const MeshData*, Matrix4>>& parts) {
    MeshData joined;
    // Which channels the result has is settled before any part is added, so that a part lacking
    // one can be padded from the first vertex on.
    const auto has = [&](auto channel) {
        return std::ranges::any_of(parts, [&](const auto& part) { return !(part.first->*channel).empty(); });
    };
    const bool normals = has(&MeshData::normals), tangents = has(&MeshData::tangents), uvs = has(&MeshData::uvs),
               colors = has(&MeshData::colors);
    std::array<bool, 6> extras{};
    for (std::size_t e = 0; e < extras.size(); ++e)
        extras[e] = std::ranges::any_of(parts, [&](const auto& part) { return !part.first->extras[e].empty(); });

    for (const auto& [mesh, place] : parts) {
        const auto offset = static_cast<std::uint32_t>(joined.positions.size());
        const std::size_t count = mesh->positions.size();
        const glm::mat3 turn(place);
        // The inverse transpose keeps normals at right angles to a surface that is scaled
        // unevenly: under a scale of 2 along x, a normal along (1, 1, 0) becomes one along (0.5,
        // 1, 0). Tangents lie in the surface and take the matrix itself.
        const glm::mat3 normalTurn = glm::transpose(glm::inverse(turn));
        for (const Vector3& position : mesh->positions) joined.positions.push_back(TransformPoint(place, position));
        const auto fill = [&](auto& to, const auto& from, bool isUsed, auto blank, auto map) {
            if (!isUsed) return;
            // A blank for each of the part's vertices keeps the channel as long as `positions`;
            // otherwise later parts would read the wrong entries.
            if (from.empty()) return to.resize(to.size() + count, blank);
            for (const auto& value : from) to.push_back(map(value));
        };
        fill(joined.normals, mesh->normals, normals, Vector3(), [&](Vector3 n) { return Normalized(normalTurn * n); });
        fill(joined.tangents, mesh->tangents, tangents, Vector4(),
             [&](Vector4 t) { return Vector4(Normalized(turn * Vector3(t)), t.w); });
        fill(joined.uvs, mesh->uvs, uvs, Vector2(), [](Vector2 uv) { return uv; });
        fill(joined.colors, mesh->colors, colors, Color::White, [](Color c) { return c; });
        for (std::size_t e = 0; e < extras.size(); ++e)
            fill(joined.extras[e], mesh->extras[e], extras[e], Vector4(), [](Vector4 v) { return v; });
        // A mirrored part's triangles turn the other way once placed, and are wound back.
        const bool isMirrored = glm::determinant(turn) < 0;
        // Indices left over after the last whole triangle are dropped. With an offset of 4, the
        // triangle 0, 1, 2 becomes 4, 5, 6, or 4, 6, 5 when mirrored.
        for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
            joined.indices.push_back(mesh->indices[i] + offset);
            joined.indices.push_back(mesh->indices[isMirrored ? i + 2 : i + 1] + offset);
            joined.indices.push_back(mesh->indices[isMirrored ? i + 1 : i + 2] + offset);
        }
    }
    return joined;
}

MeshData Batched(const MeshData& mesh, const std::vector<Matrix4>& copies) {
    MeshData batch;
    const std::size_t count = copies.size();
    Reserve(batch.positions, mesh.positions, count);
    Reserve(batch.normals, mesh.normals, count);
    Reserve(batch.tangents, mesh.tangents, count);
    Reserve(batch.uvs, mesh.uvs, count);
    Reserve(batch.colors, mesh.colors, count);
    batch.indices.reserve(mesh.indices.size() * count);

    for (const Matrix4& copy : copies) {
        const glm::mat3 turn(copy);
        const glm::mat3 normalTurn = glm::transpose(glm::inverse(turn));
        for (const Vector3& position : mesh.positions) batch.positions.push_back(TransformPoint(copy, position));
        for (const Vector3& normal : mesh.normals) batch.normals.push_back(Normalized(normalTurn * normal));
        for (const Vector4& tangent : mesh.tangents)
            batch.tangents.emplace_back(Normalized(turn * Vector3(tangent)), tangent.w);
        // Texture coordinates and colours do not depend on the place, so they are repeated as they
        // are. A channel the mesh lacks stays empty in the batch.
        batch.uvs.insert(batch.uvs.end(), mesh.uvs.begin(), mesh.uvs.end());
        batch.colors.insert(batch.colors.end(), mesh.colors.begin(), mesh.colors.end());
    }

    // Sub-mesh by sub-mesh, so that each still has one run of indices for its material.
    const std::vector<SubMesh> runs = mesh.subMeshes.empty()
                                          ? std::vector{SubMesh{0, static_cast<std::uint32_t>(mesh.indices.size())}}
                                          : mesh.subMeshes;
    // Each copy's vertices follow those of the copy before, so an index moves by the vertex count
    // for each copy: with 4 vertices, index 3 of copy 2 becomes 11.
    const auto vertices = static_cast<std::uint32_t>(mesh.positions.size());
    for (const SubMesh& run : runs) {
        // Sub-meshes of 6 and 3 indices in two copies give runs of 12 from 0 and of 6 from 12. A
        // mesh without sub-meshes is treated as one run, and the batch then lists none either.
        const auto first = static_cast<std::uint32_t>(batch.indices.size());
        for (std::uint32_t copy = 0; copy < count; ++copy) {
            for (std::uint32_t i = run.firstIndex; i < run.firstIndex + run.indexCount; ++i)
                batch.indices.push_back(mesh.indices[i] + copy * vertices);
        }
        if (!mesh.subMeshes.empty())
            batch.subMeshes.push_back({first, static_cast<std::uint32_t>(batch.indices.size()) - first});
    }
    return batch;
}

void BatchRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
    _mesh = std::move(mesh);
    _isStale = true;
}

void BatchRenderer::SetCopies(std::vector<Matrix4> copies) {
    _copies = std::move(copies);
    _isStale = true;
}

std::shared_ptr<const Mesh> BatchRenderer::ShownMesh() const {
    if (!_mesh) return nullptr;
    // Several changes in a row cost one bake. Without a mesh the flag is left set, so the bake
    // still happens once there is one.
    if (std::exchange(_isStale, false)) {
        _batch->SetData(Batched(_mesh->Data(), _copies));
        std::vector<Matrix4> some;
        // Thirteen copies leave those at 0, 6 and 12.
        for (std::size_t i = 0; i < _copies.size(); i += DraftShare) some.push_back(_copies[i]);
        _draft->SetData(Batched(_mesh->Data(), some));
    }
    return _batch;
}

Draw BatchRenderer::Place() const {
    Draw draw = Renderer::Place();
    // With fewer than six copies the draft would hold just the first, so the draw stays as
    // `Renderer::Place` made it.
    if (draw.mesh && _copies.size() >= DraftShare) draw.draft = _draft;
    return draw;
}

} // namespace VRK
