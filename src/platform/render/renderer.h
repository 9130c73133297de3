#pragma once

#include "platform/render/rendering.h"
#include "platform/scene/scene_object.h"

namespace VRK {

using Materials = std::vector<std::shared_ptr<Material>>;

/// A component, such as a mask of the UI, that clips the renderers on and below its object.
class IRendererClip {
public:
    virtual ~IRendererClip() = default;

    /// The shapes in the world that what is drawn stays inside, in any view and any target; none while it does not
    /// clip.
    virtual std::vector<ClipShape> ClipShapes() const = 0;
};

/// Draws a mesh at its object: each sub-mesh with the material of the same index, then the whole mesh once more for
/// each further material. A clone gets copies of the materials and shares the mesh.
class Renderer : public Component, public IDrawable {
public:
    /// As they are: a change shows wherever else they are used.
    const Materials& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(Materials materials);
    /// This renderer's own, which are copied from the shared ones at the first call.
    const Materials& OwnMaterials();
    /// The first of them. Throws when there is none.
    const std::shared_ptr<Material>& OwnMaterial();
    /// Takes these as its own, without copying them.
    void SetOwnMaterials(Materials materials);

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Whether it may be drawn in one with other such renderers of an equal material, where nothing drawn between them
    /// overlaps them: for many small meshes that mostly stand still, as the tiles of a board do, whose draws would
    /// each cost more than their triangles. A mesh of several parts is drawn on its own.
    bool IsJoinable() const { return _isJoinable; }
    void SetJoinable(bool isJoinable) { _isJoinable = isJoinable; }

    /// The shape as it is drawn now; null when there is none.
    virtual std::shared_ptr<const Mesh> ShownMesh() const = 0;
    /// The box around it in the world; a point at the object when there is none.
    Bounds WorldBounds() const;
    /// The whole shown mesh, placed and clipped, but without a material.
    Draw PlaceIn(const View& view) const;

    void CollectDraws(const Camera* camera, View& view) override;

protected:
    /// The mesh and where it is. By default the shown mesh, in the object's space.
    virtual Draw Place() const;

    void OnFieldsSet() override { _ownsMaterials = true; }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override;

private:
    Materials _materials;
    int _sortingOrder = 0;
    bool _isJoinable = false;
    bool _ownsMaterials = false;
    Ref<IRendererClip> _clip;

    VRK_FIELDS(Renderer, Component, _materials, _sortingOrder)
};

/// Draws a mesh as it is.
class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    /// For changing: a copy, made at the first call, that takes the shared mesh's place. Never null.
    const std::shared_ptr<Mesh>& OwnMesh();

    std::shared_ptr<const Mesh> ShownMesh() const override { return _mesh; }

private:
    std::shared_ptr<Mesh> _mesh;
    std::weak_ptr<Mesh> _ownMesh;

    VRK_COMPONENT(MeshRenderer, Renderer, _mesh)
};

} // namespace VRK
