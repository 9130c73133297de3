#pragma once

#include "platform/render/renderer.h"

namespace VRK {

/// Draws many copies of one mesh as a single draw: their places are baked into one mesh, which is made again only when
/// the mesh or the places change. For what comes in great numbers and stands still, as stones do: each copy costs its
/// triangles, and no draw of its own.
class BatchRenderer : public Renderer {
public:
    const std::shared_ptr<const Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh);
    /// From each copy's space to the object's.
    const std::vector<Matrix4>& Copies() const { return _copies; }
    void SetCopies(std::vector<Matrix4> copies);

    std::shared_ptr<const Mesh> ShownMesh() const override;

protected:
    /// Its draft is every sixth copy, whole: a coarse copy of the batch would melt its small pieces into shards.
    Draw Place() const override;

private:
    std::shared_ptr<const Mesh> _mesh;
    std::vector<Matrix4> _copies;

    std::shared_ptr<Mesh> _batch = std::make_shared<Mesh>();
    std::shared_ptr<Mesh> _draft = std::make_shared<Mesh>();
    mutable bool _isStale = true;

    VRK_COMPONENT(BatchRenderer, Renderer)
};

/// Meshes, each placed by its matrix, one after the other in one mesh of their whole indices, each triangle's front
/// where its matrix put it. A channel that only some have is filled in for the others: white colours, zeros elsewhere.
MeshData Joined(const std::vector<std::pair<const MeshData*, Matrix4>>& parts);

/// The copies of a mesh baked into one: each sub-mesh gathers its runs from every copy, in the copies' order.
MeshData Batched(const MeshData& mesh, const std::vector<Matrix4>& copies);

} // namespace VRK
