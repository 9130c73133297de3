/*
 * Gathers rectangles whose layout has changed and works them off in the layout phase. Add queues a
 * rectangle for one dimension, Flush goes through the two lists in rounds, and LayOutQueued
 * empties one list a round, parents before children. What is queued meanwhile waits for a later
 * round.
 */
#include "platform/ui/layout/layout_queue.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/runtime.h"

namespace VRK {

namespace {

/// Layouts that keep changing each other get no more than this in a frame.
constexpr int MaxRounds = 100;

int DepthOf(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    return parent ? DepthOf(*parent) + 1 : 0;
}

} // namespace

LayoutQueue::LayoutQueue() {
    Runtime::Current().On(Phase::Layout).Add(this, &LayoutQueue::Flush);
}

void LayoutQueue::Add(RectTransform& rect, Dimension dimension) {
    // Inactivity is tested first, so a refused rectangle keeps its flag clear and can still be
    // queued later.
    if (!rect.Object().IsActiveInTree() || std::exchange(Along(rect._isQueued, dimension), true)) return;
    Along(_queued, dimension).emplace_back(rect);
}

void LayoutQueue::Flush() {
    if (std::exchange(_isFlushing, true)) return;
    const auto& [widths, heights] = _queued;
    for (int round = 0; round < MaxRounds && !(widths.empty() && heights.empty()); ++round) {
        LayOutQueued(widths.empty() ? Dimension::Vertical : Dimension::Horizontal);
    }
    _isFlushing = false;
}

void LayoutQueue::LayOutQueued(Dimension dimension) {
    std::vector<std::pair<int, Ref<RectTransform>>> byDepth;
    // The list is taken out whole, since laying out may add to it.
    for (const auto& rect : std::exchange(Along(_queued, dimension), {})) {
        if (rect) byDepth.emplace_back(DepthOf(rect->Object()), rect);
    }
    std::ranges::stable_sort(byDepth, {}, [](const auto& entry) { return entry.first; });

    for (const auto& entry : byDepth) {
        const Ref<RectTransform>& rect = entry.second;
        // The flag is cleared before the call, so that a rectangle can be queued again from within
        // its own layout.
        if (!rect || !std::exchange(Along(rect->_isQueued, dimension), false)) continue;
        ++_workDone;
        Guarded([&] { rect->LayOut(dimension); });
    }
}

} // namespace VRK
