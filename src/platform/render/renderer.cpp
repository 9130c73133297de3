/*
 * Turns a component's mesh and materials into draws for a view. Enabling adds it to `Rendering`,
 * whose calls to `CollectDraws` start from `PlaceIn`, which adds layer, order and clipping to the
 * mesh and transform from `Place`. Materials and meshes stay shared until an own one is asked for.
 */
#include "platform/render/renderer.h"

#include "platform/render/camera.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"

namespace VRK {

VRK_REGISTER_COMPONENT(MeshRenderer, "mesh");

void Renderer::SetSharedMaterials(Materials materials) {
    _materials = std::move(materials);
    _ownsMaterials = false;
}

const Materials& Renderer::OwnMaterials() {
    // The exchange sets the flag and yields its old value, so the copying runs once, until
    // `SetSharedMaterials` clears the flag. Null entries stay null, which keeps the indices
    // matched to the sub-meshes.
    if (!std::exchange(_ownsMaterials, true)) {
        for (auto& material : _materials) {
            if (material) material = std::make_shared<Material>(*material);
        }
    }
    return _materials;
}

const std::shared_ptr<Material>& Renderer::OwnMaterial() {
    if (_materials.empty() || !_materials.front()) throw Error("\"{}\" has no material", Object().FullPath());
    return OwnMaterials().front();
}

void Renderer::SetOwnMaterials(Materials materials) {
    _materials = std::move(materials);
    _ownsMaterials = true;
}

Bounds Renderer::WorldBounds() const {
    const Draw draw = Place();
    return (draw.mesh ? draw.mesh->GetBounds() : Bounds()).Transformed(draw.transform);
}

Draw Renderer::PlaceIn(const View& view) const {
    Draw draw = Place();
    draw.layer = Object().Layer();
    draw.sortingOrder = _sortingOrder;
    if (_clip) {
        draw.clip = _clip->ClipShapes();
        if (!draw.clip.empty()) {
            // Starts at the whole viewport and narrows with each shape, so the scissor is the
            // overlap of them all.
            PixelRect area = view.viewport;
            for (const ClipShape& shape : draw.clip)
                area = area.Intersection(view.AreaOf({.mesh = shape.mesh, .transform = shape.transform}));
            draw.scissor =
                Rect::FromCorners(Vector2(area.x, area.y), Vector2(area.x + area.width, area.y + area.height));
        }
    }
    return draw;
}

void Renderer::CollectDraws(const Camera* camera, View& view) {
    if (!camera || !camera->Sees(Object().Layer())) return;

    Draw draw = PlaceIn(view);
    if (!draw.mesh) return;
    draw.canJoin = _isJoinable && draw.mesh->SubMeshCount() <= 1 && _materials.size() == 1;

    // With two sub-meshes and three materials this adds sub-mesh 0, sub-mesh 1, then the whole
    // mesh. Without materials it adds nothing.
    for (int index = 0; index < std::ssize(_materials); ++index) {
        draw.material = _materials[index];
        draw.subMesh = index < draw.mesh->SubMeshCount() ? index : Draw::WholeMesh;
        view.draws.push_back(draw);
    }
}

Draw Renderer::Place() const {
    return {.mesh = ShownMesh(), .transform = Object().LocalToWorld()};
}

void Renderer::OnEnabled() {
    OnParentChanged();
    Service<Rendering>().Add(this);
}

void Renderer::OnDisabled() {
    Service<Rendering>().Remove(this);
}

void Renderer::OnParentChanged() {
    _clip = Object().FindInParents<IRendererClip>();
}

const std::shared_ptr<Mesh>& MeshRenderer::OwnMesh() {
    // `SetMesh` can put in another mesh, which then no longer matches `_ownMesh` and is copied in
    // turn. The null test comes first because two nulls would compare equal.
    if (!_mesh || _mesh != _ownMesh.lock()) {
        _mesh = _mesh ? std::make_shared<Mesh>(*_mesh) : std::make_shared<Mesh>();
        _ownMesh = _mesh;
    }
    return _mesh;
}

} // namespace VRK
