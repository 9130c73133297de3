#include "platform/render/draw_list.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace VRK {
namespace {

/// The pixels of `limit` whose middles lie inside `rect`.
PixelRect PixelsInside(const Rect& rect, const PixelRect& limit) {
    const auto edge = [](float at, int first, int length) {
        return static_cast<int>(std::lround(std::fmin(std::fmax(at, first), first + length)));
    };
    const int left = edge(rect.x, limit.x, limit.width);
    const int bottom = edge(rect.y, limit.y, limit.height);
    return {left, bottom, edge(rect.Max().x, limit.x, limit.width) - left,
            edge(rect.Max().y, limit.y, limit.height) - bottom};
}

auto SortKey(const Draw& draw, const Matrix4& worldToView) {
    const Vector3 point = draw.sortPoint.value_or(TransformPoint(draw.transform, draw.mesh->TrueBounds().Center()));
    const float depth = TransformPoint(worldToView, point).z;
    const int queue = draw.material->Queue();
    return std::tuple(draw.sortingOrder, queue,
                      std::isnan(depth)                 ? 0
                      : queue > RenderQueue::LastOpaque ? -depth
                                                        : depth);
}

} // namespace

View View::Overlay(Vector2Int screenSize) {
    View view{.viewport = {0, 0, screenSize.x, screenSize.y}};
    view.projection[0][0] = 2.0f / static_cast<float>(screenSize.x);
    view.projection[1][1] = 2.0f / static_cast<float>(screenSize.y);
    view.projection[2][2] = 0;
    view.projection[3] = {-1, -1, 0, 1};
    return view;
}

void View::CullAndSort() {
    std::vector<std::pair<std::tuple<int, int, float>, std::size_t>> order;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const Draw& draw = draws[i];
        if (!draw.mesh || !draw.material || draw.mesh->Data().indices.empty() || AreaOf(draw).IsEmpty()) continue;
        order.emplace_back(SortKey(draw, worldToView), i);
    }
    std::ranges::sort(order);

    DrawList sorted;
    sorted.reserve(order.size());
    for (const auto& [key, index] : order) sorted.push_back(std::move(draws[index]));
    draws = std::move(sorted);
}

PixelRect View::AreaOf(const Draw& draw) const {
    return AreaOf(draw, draw.mesh->TrueBounds());
}

PixelRect View::LimitOf(const Draw& draw) const {
    return draw.scissor ? PixelsInside(*draw.scissor, viewport) : viewport;
}

PixelRect View::AreaOf(const Draw& draw, const Bounds& part) const {
    const PixelRect limit = LimitOf(draw);
    if (draw.coversView) return limit;

    const Bounds box = part.Transformed(worldToView * draw.transform);

    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max = -min;
    int cornersBehind = 0;
    for (const Vector3& corner : Bounds{box.min - draw.worldMargin, box.max + draw.worldMargin}.Corners()) {
        const Vector4 clip = projection * Vector4(corner, 1);
        if (!(clip.w > 0)) {
            ++cornersBehind;
            continue;
        }
        const Vector2 pixel = (Vector2(clip) / clip.w + 1.0f) / 2.0f * Vector2(viewport.Size());
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    if (cornersBehind > 0) return cornersBehind == 8 ? PixelRect{} : limit;

    // Clamped first, because a corner beside the eye lands so far away that a width would lose the other edge.
    const Vector2 origin(viewport.x, viewport.y);
    const auto near = [&](Vector2 pixel) { return origin + glm::clamp(pixel, -1e5f, 1e5f); };
    return PixelsInside(Rect::FromCorners(near(min), near(max)).Expanded(draw.pixelMargin + 1), limit);
}

} // namespace VRK
