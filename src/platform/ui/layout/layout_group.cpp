#include "platform/ui/layout/layout_group.h"

namespace VRK {

std::vector<Ref<RectTransform>> LayoutGroup::Members() const {
    // The group that places the children is the same for all of them, so it is asked for once.
    if (!FindEnabled<LayoutGroup>(Object())) return {};
    std::vector<Ref<RectTransform>> members;
    members.reserve(Object().Children().size());
    for (const Ref<SceneObject>& child : Object().Children()) {
        const Ref<RectTransform> rect = child->IsActiveSelf() ? child->Find<RectTransform>() : nullptr;
        if (rect && !IsIgnoredByGroup(*child)) members.push_back(rect);
    }
    return members;
}

float LayoutGroup::Room(Dimension dimension) const {
    return std::max(Along(GetRect().Size() - _padding.Total(), dimension), 0.0f);
}

float LayoutGroup::StartOf(Dimension dimension, float length) const {
    const Vector2 place = AreaOf(_align).Center();
    const float spare = std::max(Room(dimension) - length, 0.0f);
    return dimension == Dimension::Horizontal ? _padding.left + spare * place.x : _padding.top + spare * (1 - place.y);
}

} // namespace VRK
