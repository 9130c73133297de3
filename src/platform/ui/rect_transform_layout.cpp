/*
 * Answers how much room a rectangle asks for, and settles its size when its turn comes in the
 * queue. ForgetMeasure drops a cached answer, queues the rectangle and climbs through the groups
 * above it; Measure fills the cache again when asked; LayOut sizes the rectangle and then has its
 * own group arrange the children.
 */
#include "platform/scene/runtime.h"
#include "platform/ui/layout/layout_group.h"
#include "platform/ui/layout/layout_queue.h"

namespace VRK {

namespace {

LayoutGroup* GroupAbove(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    return parent ? FindEnabled<LayoutGroup>(*parent) : nullptr;
}

/// Calls `visit` with each enabled component that implements an interface.
template <class Interface, class Visit>
void ForEachEnabled(const SceneObject& object, Visit visit) {
    object.ForEach<Interface>([&](Interface& match, const Component& component) {
        if (component.IsEnabled()) visit(match);
    });
}

std::optional<LayoutSize> Overridden(const SceneObject& object, Dimension dimension, std::optional<LayoutSize> size) {
    const LayoutElement* element = FindEnabled<LayoutElement>(object);
    return element ? element->Override(dimension, size) : size;
}

} // namespace

LayoutSize RectTransform::Measure(Dimension dimension) {
    std::optional<LayoutSize>& measured = Along(_measured, dimension);
    if (!measured) {
        const float given = Along(_givenSize, dimension);
        // A given size serves as minimum, preferred and maximum alike: 200 becomes {200, 200, 200}
        // before a LayoutElement has its say.
        measured = (given < 0 ? MeasureContent(dimension) : Overridden(Object(), dimension, {{given, given, given}}))
                       .value_or(LayoutSize{});
    }
    return *measured;
}

std::optional<LayoutSize> RectTransform::MeasureContent(Dimension dimension) const {
    std::optional<LayoutSize> largest;
    ForEachEnabled<ILayoutElement>(Object(), [&](ILayoutElement& element) {
        const std::optional<LayoutSize> size = element.Measure(dimension);
        // The whole size comes from the one element that prefers most; the first wins a tie.
        if (size && (!largest || size->preferred > largest->preferred)) largest = size;
    });
    return Overridden(Object(), dimension, largest);
}

void RectTransform::MarkLayoutDirty() {
    for (const Dimension dimension : BothDimensions) ForgetMeasure(dimension);
}

void RectTransform::LayOutNow() {
    MarkLayoutDirty();
    // Lays out everything that is queued, not just this rectangle.
    Service<LayoutQueue>().Flush();
}

bool RectTransform::IsPlacedByGroup() const {
    return GroupAbove(Object()) && !IsIgnoredByGroup(Object());
}

void RectTransform::ForgetMeasure(Dimension dimension) {
    Along(_measured, dimension).reset();
    Service<LayoutQueue>().Add(*this, dimension);
    // Climbs even when the group is queued already, as its cached measure may have been filled
    // again since. It ends at the first parent without an enabled group.
    if (LayoutGroup* group = GroupAbove(Object())) group->GetRect().ForgetMeasure(dimension);
}

void RectTransform::LayOut(Dimension dimension) {
    if (!IsPlacedByGroup()) {
        bool isDecided = Along(_givenSize, dimension) >= 0 || Along(_anchorMax - _anchorMin, dimension) != 0;
        // The operator does not short-circuit, so each enabled fitter runs even when the size is
        // already decided.
        ForEachEnabled<ILayoutFitter>(Object(), [&](ILayoutFitter& fitter) { isDecided |= fitter.Fit(dimension); });
        if (const auto content = isDecided ? std::nullopt : MeasureContent(dimension)) {
            // Driven rather than set, so that it does not count as given and can follow the
            // content again next time.
            DriveSize(dimension, content->preferred);
        }
    }
    // Comes last, since the children share out the size settled above.
    if (LayoutGroup* group = FindEnabled<LayoutGroup>(Object())) group->Arrange(dimension);
}

} // namespace VRK
