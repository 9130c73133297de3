/*
 * Places each child by its share of the row, from 0 to 1, and reads the height for that share from
 * the curve.
 */
#include "ui/layout/curved_horizontal_layout.h"

#include "platform/scene/component_type.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(CurvedHorizontalLayout, "curvedRow");

void CurvedHorizontalLayout::Arrange(Dimension dimension) {
    const std::vector<Ref<RectTransform>> members = Members();
    const float start = dimension == Dimension::Horizontal ? _padding.left : _padding.top;
    for (std::size_t i = 0; i < members.size(); ++i) {
        RectTransform& member = *members[i];
        // Five children get 0, 0.25, 0.5, 0.75 and 1. A lone child takes the middle, as 0 / 0 has
        // no value.
        const float share = members.size() == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(members.size() - 1);

        // Both are measured from the top left, as a group places its members.
        const Vector2 place{share, 1 - Clamp01(HeightAt(share))};
        const Vector2 pivot{member.Pivot().x, 1 - member.Pivot().y};
        const float size = member.Measure(dimension).preferred;
        // Puts the pivot on the curve: start 10, room 400, share 0.25, pivot 0.5 and size 40 give
        // 10 + 100 - 20 = 90.
        member.DrivePlace(dimension, start + Along(place, dimension) * Room(dimension) - Along(pivot, dimension) * size,
                          size);
    }
}

float CurvedHorizontalLayout::HeightAt(float share) const {
    if (_curve.empty()) return 0;
    const auto next = std::ranges::find_if(_curve, [&](Vector2 point) { return point.x > share; });
    if (next == _curve.begin()) return next->y;
    if (next == _curve.end()) return _curve.back().y;
    // With the default curve, share 0.25 gives Lerp(0, 0.5, 0.5) = 0.25.
    return Lerp(next[-1].y, next->y, glm::smoothstep(next[-1].x, next->x, share));
}

} // namespace VRK::Views
