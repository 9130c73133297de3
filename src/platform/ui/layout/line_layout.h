#pragma once

#include "platform/ui/layout/layout_group.h"

namespace VRK {

/// Puts children one after the other, each at its preferred size. Spare room goes to those that grow. When room is
/// short they shrink first, and then the others, but none below its minimum.
class LineLayout : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { SetAndLayOut(_spacing, spacing); }

    std::optional<LayoutSize> Measure(Dimension dimension) override;
    void Arrange(Dimension dimension) override;

protected:
    LineLayout(Dimension direction, Anchor alignment, bool stretches);
    void SetDirection(Dimension direction) { SetAndLayOut(_direction, direction); }

private:
    float GapsBetween(std::size_t count) const;
    std::vector<float> ShareOut(const std::vector<Ref<RectTransform>>& members) const;

    Dimension _direction;
    float _spacing = 0;
    bool _stretch;       ///< Children without a size of their own fill it across.
    bool _equal = false; ///< All children get the same length.

    VRK_FIELDS(LineLayout, LayoutGroup, _spacing, _stretch, _equal)
};

/// From left to right, with the children centred on the line.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(Dimension::Horizontal, Anchor::Left, false) {}

    VRK_COMPONENT(RowLayout, LineLayout)
};

/// From the top down, with the children as wide as itself.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(Dimension::Vertical, Anchor::TopLeft, true) {}

    /// From left to right instead, with the children as tall as itself, while asked: for a screen on its side, which
    /// has room across and little down.
    void SetSideways(bool isSideways) { SetDirection(isSideways ? Dimension::Horizontal : Dimension::Vertical); }

    VRK_COMPONENT(ColumnLayout, LineLayout, SetSideways)
};

} // namespace VRK
