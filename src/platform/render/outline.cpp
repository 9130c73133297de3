/*
 * Queues an outline for the renderers on and below an object. Each suitable renderer's draw is
 * taken over with its mesh swapped for a welded hull, and is added twice, once per material. The
 * hulls are cached by source mesh and rebuilt when its revision moves on.
 */
#include "platform/render/outline.h"

#include <unordered_map>

#include <glm/gtx/hash.hpp>

#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"

namespace VRK {
namespace {

// Vertices at exactly the same position become one, so its normal is the mean over the faces that
// meet there: a cube's 24 vertices become 8. Other channels and the sub-meshes are dropped, which
// leaves one run of indices.
MeshData Welded(const MeshData& mesh) {
    MeshData welded;
    std::unordered_map<Vector3, std::uint32_t> indexAt;
    for (const std::uint32_t index : mesh.indices) {
        // The next free index is offered, but a position seen before keeps the index it has.
        const auto [entry, isNew] = indexAt.try_emplace(mesh.positions.at(index), welded.positions.size());
        if (isNew) welded.positions.push_back(entry->first);
        welded.indices.push_back(entry->second);
    }
    welded.RecalculateNormals();
    return welded;
}

} // namespace

VRK_REGISTER_COMPONENT(Outline, "outline");

void Outline::CollectDraws(const Camera* camera, View& view) {
    if (!camera || _width <= 0 || _color.a <= 0) return;

    _border->Set("_Color", _color);
    _border->Set("_Width", _width);
    // The keys are weak and do not keep a mesh alive, so hulls of vanished meshes have to be
    // cleared out here.
    std::erase_if(_hulls, [](const auto& hull) { return hull.first.expired(); });

    for (const Ref<Renderer>& renderer : Object().FindAllInChildren<Renderer>()) {
        if (!renderer->IsEnabled() || renderer.As<LineRenderer>() || !camera->Sees(renderer->Object().Layer()))
            continue;

        Draw draw = renderer->PlaceIn(view);
        if (!draw.mesh) continue;

        draw.mesh = HullOf(draw.mesh);
        draw.pixelMargin = _width;
        for (const auto& material : {_inside, _border}) {
            draw.material = material;
            view.draws.push_back(draw);
        }
    }
}

void Outline::OnEnabled() {
    _inside->Set("_ColorWrite", false);
    // This material shares its shader name with the border's, but leaves the colour unwritten and
    // sits one queue below it.
    _inside->SetQueue(_border->Queue() - 1);
    Service<Rendering>().Add(this);
}

void Outline::OnDisabled() {
    Service<Rendering>().Remove(this);
}

std::shared_ptr<const Mesh> Outline::HullOf(const std::shared_ptr<const Mesh>& mesh) {
    Hull& hull = _hulls[mesh];
    // A new hull has revision 0 and a mesh starts at 1, so the first call welds too. After that,
    // an unchanged mesh costs a lookup.
    if (std::exchange(hull.revision, mesh->Revision()) != mesh->Revision()) hull.mesh->SetData(Welded(mesh->Data()));
    return hull.mesh;
}

} // namespace VRK
