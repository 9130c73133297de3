#pragma once

#include "platform/ui/layout/layout_group.h"

namespace VRK::Views {

/// `curvedRow`: spreads its children evenly from its left edge to its right, at the heights of a curve.
class CurvedHorizontalLayout final : public LayoutGroup {
public:
    std::optional<LayoutSize> Measure(Dimension) override { return {}; }
    void Arrange(Dimension dimension) override;

private:
    float HeightAt(float share) const;

    /// Points in the unit square, from left to right. The curve is level at each of them.
    std::vector<Vector2> _curve{{0, 0}, {0.5f, 0.5f}, {1, 0}};

    VRK_COMPONENT(CurvedHorizontalLayout, LayoutGroup, _curve)
};

} // namespace VRK::Views
