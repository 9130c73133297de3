/*
 * Decides which draws of a view are drawn, in what order, which of them can be joined, and between
 * which depth planes. View::AreaOf projects a draw's bounds to a pixel rectangle that errs on the
 * large side; CullAndSort drops draws by it, and JoinableRuns finds overlaps with it. JoinableRuns
 * returns indices into the present order and reads meshes and materials unchecked, so CullAndSort
 * has to run first. SplitByDepth works on view depths instead, and copies draws into one view for
 * each range.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace VRK {
namespace {

/// The pixels of `limit` whose middles lie inside `rect`.
PixelRect PixelsInside(const Rect& rect, const PixelRect& limit) {
    // Clamping comes before rounding, so that a huge value cannot overflow the integer. A NaN edge
    // falls on the first pixel. Since pixel 10 has its middle at 10.5, an edge at 10.4 rounds to
    // 10 and keeps it, while 10.6 rounds to 11 and leaves it out.
    const auto edge = [](float at, int first, int length) {
        return static_cast<int>(std::lround(std::fmin(std::fmax(at, first), first + length)));
    };
    const int left = edge(rect.x, limit.x, limit.width);
    const int bottom = edge(rect.y, limit.y, limit.height);
    return {left, bottom, edge(rect.Max().x, limit.x, limit.width) - left,
            edge(rect.Max().y, limit.y, limit.height) - bottom};
}

auto SortKey(const Draw& draw, const Matrix4& worldToView) {
    // The fallback is computed even when a sort point is set, so the mesh must not be null.
    const Vector3 point = draw.sortPoint.value_or(TransformPoint(draw.transform, draw.mesh->TrueBounds().Center()));
    const float depth = TransformPoint(worldToView, point).z;
    const int queue = draw.material->Queue();
    // Opaque draws go nearest first, those of later queues farthest first: depths 3 and 8 become
    // -3 and -8, and 8 is drawn first. NaN would break the ordering that the sort relies on, so it
    // counts as 0.
    return std::tuple(draw.sortingOrder, queue,
                      std::isnan(depth)                 ? 0
                      : queue > RenderQueue::LastOpaque ? -depth
                                                        : depth);
}

bool IsPerspective(const Matrix4& projection) {
    // True where the matrix makes w the view depth itself; an orthographic matrix leaves w at 1.
    return projection[2][3] == 1 && projection[3][3] == 0;
}

/// The planes of a left-handed projection onto -1..1.
std::pair<float, float> PlanesOf(const Matrix4& projection) {
    // Undoes the two terms that WithPlanes writes. Planes 1 and 3 give the terms 2 and -3, and
    // from these 3 / 3 = 1 and 3 / 1 = 3.
    return {-projection[3][2] / (projection[2][2] + 1), -projection[3][2] / (projection[2][2] - 1)};
}

// Only the depth terms change, so every point keeps its place across the picture.
Matrix4 WithPlanes(Matrix4 projection, float nearPlane, float farPlane) {
    projection[2][2] = (farPlane + nearPlane) / (farPlane - nearPlane);
    projection[3][2] = -2 * farPlane * nearPlane / (farPlane - nearPlane);
    return projection;
}

/// How far in front of the eye a draw reaches; empty for one that covers the view, or that nothing is known of.
std::optional<std::pair<float, float>> DepthsOf(const Draw& draw, const Matrix4& worldToView) {
    if (draw.coversView || !draw.mesh || draw.mesh->Data().indices.empty()) return std::nullopt;
    const Bounds box = draw.mesh->TrueBounds().Transformed(worldToView * draw.transform);
    const float nearest = box.min.z - draw.worldMargin, farthest = box.max.z + draw.worldMargin;
    if (!std::isfinite(nearest) || !std::isfinite(farthest)) return std::nullopt;
    return std::pair(nearest, farthest);
}

} // namespace

bool AreAlike(const Draw& a, const Draw& b) {
    if (a.layer != b.layer || a.sortingOrder != b.sortingOrder || a.scissor != b.scissor) return false;
    const Material &one = *a.material, &other = *b.material;
    // Two separate materials count as equal when shader, queue, keywords and properties match; the
    // test for the same object spares comparing those.
    return &one == &other || (&one.GetShader() == &other.GetShader() && one.Queue() == other.Queue() &&
                              one.Keywords() == other.Keywords() && one.Properties() == other.Properties());
}

std::vector<std::vector<std::size_t>> JoinableRuns(const View& view) {
    struct Run {
        std::vector<std::size_t> members;
        PixelRect area;
    };
    // Spares views without such draws the overlap tests, which grow with the square of the number
    // of draws.
    if (std::ranges::none_of(view.draws, &Draw::canJoin)) return {};
    std::vector<Run> runs;
    std::vector<PixelRect> areas;
    std::vector<std::optional<std::size_t>> runOf;
    // Where a draw is drawn now: a run's members all where its last one stands.
    const auto placeOf = [&](std::size_t draw) { return runOf[draw] ? runs[*runOf[draw]].members.back() : draw; };
    for (std::size_t i = 0; i < view.draws.size(); ++i) {
        const Draw& draw = view.draws[i];
        areas.push_back(view.AreaOf(draw));
        runOf.emplace_back();
        if (!draw.canJoin) continue;
        // The latest alike run that can be put off to here: nothing drawn between overlaps what it holds.
        for (std::size_t r = runs.size(); r-- > 0;) {
            Run& run = runs[r];
            if (!AreAlike(view.draws[run.members.front()], draw)) continue;
            const std::size_t from = run.members.back();
            bool isBlocked = false;
            for (std::size_t k = 0; k < i && !isBlocked; ++k) {
                // The place counts, not the index, because joining moves draws later. If draws 0
                // and 2 form a run, draw 0 is drawn at 2, so it can block draw 3 from joining a
                // run that ends at 1. A draw in no run differs from every r and is tested too.
                isBlocked = runOf[k] != r && placeOf(k) > from && !areas[k].Intersection(run.area).IsEmpty();
            }
            if (!isBlocked) {
                run.members.push_back(i);
                run.area = run.area.Union(areas[i]);
                runOf[i] = r;
            }
            // Only the latest alike run is tried; if it is blocked, the draw begins a run of its
            // own.
            break;
        }
        if (!runOf[i]) {
            runOf[i] = runs.size();
            runs.push_back({{i}, areas[i]});
        }
    }
    std::vector<std::vector<std::size_t>> joinable;
    for (Run& run : runs) {
        if (run.members.size() > 1) joinable.push_back(std::move(run.members));
    }
    return joinable;
}

std::vector<View> SplitByDepth(View view) {
    constexpr int MostRanges = 4;
    // A little room, so that a face that lies on a plane is not cut by it.
    constexpr float Slack = 1.01f;
    if (view.viewport.IsEmpty() || !IsPerspective(view.projection)) return {std::move(view)};

    const auto [nearLimit, farLimit] = PlanesOf(view.projection);
    // A camera whose own planes one buffer holds keeps them, so that its projection stays put while things move.
    if (farLimit / nearLimit <= DepthRangeRatio * Slack) return {std::move(view)};
    std::vector<std::optional<std::pair<float, float>>> depths;
    depths.reserve(view.draws.size());
    // The limits start crossed over, so that they stay so when no draw lies between the planes,
    // and the view is then returned unchanged.
    float nearest = farLimit, farthest = nearLimit;
    for (const Draw& draw : view.draws) {
        // Every draw gets an entry, also one that is skipped below, because the split looks depths
        // up by the draw's index.
        auto& reach = depths.emplace_back(DepthsOf(draw, view.worldToView));
        if (!reach || reach->second < nearLimit || reach->first > farLimit) continue;
        nearest = std::min(nearest, reach->first);
        farthest = std::max(farthest, reach->second);
    }
    if (nearest >= farthest) return {std::move(view)};
    // Snapped outwards to powers of two: a view whose draws move a little keeps its projection, so that what did not
    // change need not be drawn again.
    nearest = std::max(nearLimit, std::exp2(std::floor(std::log2(nearest / Slack))));
    // Depths of 3 and 900 become 2 and 1024. For a draw that reaches behind the eye, the logarithm
    // above is NaN, and std::max then returns its first argument, nearLimit, so the order of its
    // arguments matters.
    farthest = std::min(farLimit, std::exp2(std::ceil(std::log2(farthest * Slack))));

    std::vector<float> planes{farthest};
    // Planes run from far to near. For 0.5 to 65536 they are 65536, 32.768 and 0.5, which makes
    // two ranges. At the limit of four ranges, the last one takes whatever is left, even if it
    // exceeds the ratio.
    while (planes.size() < MostRanges && planes.back() / nearest > DepthRangeRatio)
        planes.push_back(planes.back() / DepthRangeRatio);
    planes.push_back(nearest);
    if (planes.size() == 2) {
        view.projection = WithPlanes(view.projection, nearest, farthest);
        return {std::move(view)};
    }

    std::vector<View> views;
    for (std::size_t range = 0; range + 1 < planes.size(); ++range) {
        const float rangeFar = planes[range], rangeNear = planes[range + 1];
        View& part = views.emplace_back(View{.viewport = view.viewport,
                                             .worldToView = view.worldToView,
                                             .projection = WithPlanes(view.projection, rangeNear, rangeFar),
                                             .lights = view.lights,
                                             .ambient = view.ambient,
                                             .isMoving = view.isMoving});
        // The farthest range is drawn first; clearing in a nearer one would wipe out what is
        // already there.
        if (range == 0) {
            part.clearColor = view.clearColor;
            part.background = view.background;
        }
        for (std::size_t i = 0; i < view.draws.size(); ++i) {
            const auto& reach = depths[i];
            // A draw of unknown depth goes only into the farthest range. One that lies wholly
            // outside the camera's planes goes into none.
            const bool isIn = reach ? reach->second >= rangeNear && reach->first <= rangeFar : range == 0;
            if (isIn) part.draws.push_back(view.draws[i]);
        }
    }
    return views;
}

View View::Overlay(Vector2Int screenSize) {
    View view{.viewport = {0, 0, screenSize.x, screenSize.y}};
    // Pixel x goes to x * 2 / width - 1, so 960 of 1920 lands at 0, the middle.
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
        // The null tests must come before AreaOf, which reads the mesh.
        if (!draw.mesh || !draw.material || draw.mesh->Data().indices.empty() || AreaOf(draw).IsEmpty()) continue;
        order.emplace_back(SortKey(draw, worldToView), i);
    }
    // The index is the last part of each entry, so ties keep the order in which they were added
    // although the sort itself is not stable.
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
        // Written as a negation so that a NaN w counts as behind as well.
        if (!(clip.w > 0)) {
            ++cornersBehind;
            continue;
        }
        const Vector2 pixel = (Vector2(clip) / clip.w + 1.0f) / 2.0f * Vector2(viewport.Size());
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    // With all eight corners behind the eye, nothing can be seen. With only some behind, the
    // others do not bound the shape on screen, so the whole limit is taken.
    if (cornersBehind > 0) return cornersBehind == 8 ? PixelRect{} : limit;

    // Clamped first, because a corner beside the eye lands so far away that a width would lose the other edge.
    const Vector2 origin(viewport.x, viewport.y);
    const auto near = [&](Vector2 pixel) { return origin + glm::clamp(pixel, -1e5f, 1e5f); };
    // The extra pixel leaves room for rounding at the edges.
    return PixelsInside(Rect::FromCorners(near(min), near(max)).Expanded(draw.pixelMargin + 1), limit);
}

} // namespace VRK
