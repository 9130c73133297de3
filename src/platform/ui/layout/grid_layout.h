#pragma once

#include "platform/ui/layout/layout_group.h"

namespace VRK {

/// Puts children in rows of equal cells, as many to a row as fit: `grid: {cell: [400, 0], spacing: 32}`. Cells widen to
/// fill the row. With a cell height of zero, each row is as tall as its tallest child. An empty grid
/// asks for no height, not even its padding.
class GridLayout : public LayoutGroup {
public:
    Vector2 CellSize() const { return _cell; }
    void SetCellSize(Vector2 size) { SetAndLayOut(_cell, size); }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { SetAndLayOut(_spacing, spacing); }
    /// At its present width.
    int ColumnCount() const;
    /// Zero for as many as fit.
    void SetColumnCount(int count) { SetAndLayOut(_columns, count); }
    /// Room for so many cells still to come after the members, the rows wholly theirs as tall as the members' rows
    /// are on average: a grid whose members arrive over several frames is about as tall from the first as it will be,
    /// and its scroll bar stays where it is while they arrive.
    int ReservedCells() const { return _reserved; }
    void SetReservedCells(int count) { SetAndLayOut(_reserved, std::max(count, 0)); }

    std::optional<LayoutSize> Measure(Dimension dimension) override;
    void Arrange(Dimension dimension) override;

private:
    std::vector<float> RowHeights(const std::vector<Ref<RectTransform>>& members) const;
    float HeightOf(const std::vector<float>& rows) const;

    Vector2 _cell{100, 0};
    Vector2 _spacing;
    int _columns = 0;
    bool _stretch = true;
    int _reserved = 0;

    VRK_COMPONENT(GridLayout, LayoutGroup, _cell, _spacing, _columns, _stretch)
};

} // namespace VRK
