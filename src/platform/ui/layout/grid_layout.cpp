/*
 * Places children in rows by their index: the remainder by the column count is the column, the
 * quotient is the row. Measure and Arrange share RowHeights and HeightOf, so the height asked for
 * matches the rows placed. Both vertical steps depend on ColumnCount, which may read the present
 * width, so the width has to be settled before them.
 */
#include "platform/ui/layout/grid_layout.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "platform/scene/component_type.h"

namespace VRK {

VRK_REGISTER_COMPONENT(GridLayout, "grid");

int GridLayout::ColumnCount() const {
    if (_columns > 0) return _columns;
    constexpr float RoundingSlack = 0.01f;
    const float pitch = std::max(_cell.x + _spacing.x, 1.0f);
    // A row has one spacing fewer than cells, so one is added to the room: cells of 100 with
    // spacing 10 fit three times in 320, as 330 / 110. The slack keeps an exact fit from losing a
    // column to rounding.
    return std::max(static_cast<int>((Room(Dimension::Horizontal) + _spacing.x + RoundingSlack) / pitch), 1);
}

std::optional<LayoutSize> GridLayout::Measure(Dimension dimension) {
    if (dimension == Dimension::Vertical) {
        const std::vector<float> rows = RowHeights(Members());
        const float height = rows.empty() ? 0 : HeightOf(rows) + _padding.Total().y;
        return LayoutSize{height, height};
    }
    // Without a fixed count, the width of a single column is asked for.
    const auto columns = static_cast<float>(std::max(_columns, 1));
    const float width = columns * (_cell.x + _spacing.x) - _spacing.x + _padding.Total().x;
    return LayoutSize{_stretch ? 0 : width, width};
}

void GridLayout::Arrange(Dimension dimension) {
    const auto members = Members();
    const auto columns = static_cast<std::size_t>(ColumnCount());

    if (dimension == Dimension::Horizontal) {
        // Three stretched columns in a room of 350 with spacing 10 get a pitch of 120, and so
        // cells 110 wide.
        const float pitch = _stretch ? (Room(dimension) + _spacing.x) / columns : _cell.x + _spacing.x;
        const float start = StartOf(dimension, pitch * columns - _spacing.x);
        for (std::size_t i = 0; i < members.size(); ++i) {
            members[i]->DrivePlace(dimension, start + pitch * (i % columns), pitch - _spacing.x);
        }
        return;
    }

    const std::vector<float> rows = RowHeights(members);
    float offset = StartOf(dimension, HeightOf(rows));
    for (std::size_t i = 0; i < members.size(); ++i) {
        const float height = rows[i / columns];
        members[i]->DrivePlace(dimension, offset, height);
        // The offset moves on only after a row's last column, so all members of a row share it.
        if (i % columns == columns - 1) offset += height + _spacing.y;
    }
}

std::vector<float> GridLayout::RowHeights(const std::vector<Ref<RectTransform>>& members) const {
    const auto columns = static_cast<std::size_t>(ColumnCount());
    const std::size_t cells = members.size() + static_cast<std::size_t>(_reserved);
    // Rounds up to whole rows: 7 cells in 3 columns make 3.
    std::vector<float> rows((cells + columns - 1) / columns, _cell.y);
    if (_cell.y > 0) return rows;

    for (std::size_t i = 0; i < members.size(); ++i) {
        rows[i / columns] = std::max(rows[i / columns], members[i]->Measure(Dimension::Vertical).preferred);
    }
    // Those still to come are guessed to be like those there, on average.
    const std::size_t memberRows = (members.size() + columns - 1) / columns;
    // With 3 columns, 4 members and 8 reserved cells there are 4 rows. If the members' two are 40
    // and 60 tall, the other two get 50.
    if (memberRows > 0 && memberRows < rows.size()) {
        const auto there = std::span(rows).first(memberRows);
        std::fill(rows.begin() + memberRows, rows.end(),
                  std::reduce(there.begin(), there.end()) / static_cast<float>(memberRows));
    }
    return rows;
}

float GridLayout::HeightOf(const std::vector<float>& rows) const {
    // The size is unsigned, so subtracting one from an empty list would wrap around.
    return rows.empty() ? 0 : std::reduce(rows.begin(), rows.end()) + _spacing.y * (rows.size() - 1);
}

} // namespace VRK
