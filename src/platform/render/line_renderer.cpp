#include "platform/render/line_renderer.h"

#include "platform/scene/component_type.h"

namespace VRK {
namespace {

MeshData RibbonThrough(const std::vector<Vector3>& points, float width, bool isLoop) {
    const auto count = static_cast<std::uint32_t>(points.size());
    // The shader tells the two sides apart by the sign, which zero would lose.
    const float halfWidth = std::max(width / 2, 1e-12f);
    MeshData ribbon;
    float along = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i > 0) along += glm::distance(points[i - 1], points[i]);
        const std::uint32_t previous = i > 0 ? i - 1 : isLoop ? count - 1 : i;
        const std::uint32_t next = i + 1 < count ? i + 1 : isLoop ? 0 : i;
        const Vector3 direction = Normalized(points[i] - points[previous]) + Normalized(points[next] - points[i]);
        for (const float side : {-halfWidth, halfWidth}) {
            ribbon.positions.push_back(points[i]);
            ribbon.tangents.emplace_back(direction, side);
            ribbon.uvs.emplace_back(along, 0);
        }
        if (next != i)
            ribbon.indices.insert(ribbon.indices.end(),
                                  {2 * i, 2 * i + 1, 2 * next, 2 * next, 2 * i + 1, 2 * next + 1});
    }
    return ribbon;
}

/// A moving camera draws a line of so many points or more through every other one, as it draws a coarser copy of a
/// large mesh: each point costs two long thin triangles, which a software driver takes longer over than their pixels,
/// and the orbits of the solar system have 501 points each.
constexpr std::size_t SmallestDrafted = 64;

std::vector<Vector3> EveryOther(const std::vector<Vector3>& points) {
    std::vector<Vector3> kept;
    kept.reserve(points.size() / 2 + 1);
    for (std::size_t i = 0; i < points.size(); i += 2) kept.push_back(points[i]);
    // Where it ends: a closed line's last point is its first.
    if (points.size() % 2 == 0) kept.push_back(points.back());
    return kept;
}

} // namespace

VRK_REGISTER_COMPONENT(LineRenderer, "line");

void LineRenderer::SetPoints(std::vector<Vector3> points) {
    _points = std::move(points);
    _isStale = true;
}

void LineRenderer::SetPoint(std::size_t index, Vector3 point) {
    if (index >= _points.size()) throw Error("The line \"{}\" has no point {}", Object().FullPath(), index);
    _points[index] = point;
    _isStale = true;
}

void LineRenderer::SetWidth(float width) {
    _width = width;
    _isStale = true;
}

void LineRenderer::SetLoop(bool isLoop) {
    _loop = isLoop;
    _isStale = true;
}

std::shared_ptr<const Mesh> LineRenderer::ShownMesh() const {
    if (std::exchange(_isStale, false)) {
        _ribbon->SetData(RibbonThrough(_points, _width, _loop));
        _draft = _points.size() >= SmallestDrafted
                     ? std::make_shared<const Mesh>(RibbonThrough(EveryOther(_points), _width, _loop))
                     : nullptr;
    }
    return _ribbon;
}

Draw LineRenderer::Place() const {
    // The shader widens a line to its material's least width in pixels.
    const float pixels = SharedMaterials().empty() ? 0 : SharedMaterials().front()->GetFloat("_Pixels");
    return {.mesh = ShownMesh(),
            .transform = _worldSpace ? Matrix4() : Object().LocalToWorld(),
            .worldMargin = _width / 2,
            .pixelMargin = std::max(1.0f, pixels / 2),
            .draft = _draft};
}

void LineRenderer::OnAttached() {
    SetOwnMaterials({std::make_shared<Material>("Line")});
}

void LineRenderer::OnFieldsSet() {
    Renderer::OnFieldsSet();
    _isStale = true;
}

} // namespace VRK
