#pragma once

#include <vector>

#include "platform/math/vector.h"

namespace VRK::Samples {

using Cell = glm::ivec3;

/// Corner 0..7 of a unit cube.
constexpr Cell Corner(int index) {
    return {index & 1, index >> 1 & 1, index >> 2};
}

/// Visits the cells from `first` up to, but not including, `end`.
void ForEachCell(Cell first, Cell end, auto visit) {
    for (int z = first.z; z < end.z; ++z) {
        for (int y = first.y; y < end.y; ++y) {
            for (int x = first.x; x < end.x; ++x) visit(Cell(x, y, z));
        }
    }
}

/// The box around some points.
struct Extent {
    Vector3 low{1e9f};
    Vector3 high{-1e9f};

    void Include(Vector3 point, float radius = 0) {
        low = glm::min(low, point - radius);
        high = glm::max(high, point + radius);
    }
    Vector3 Centre() const { return (low + high) / 2.0f; }
};

/// Values at evenly spaced points that cover a box, with three more on every side.
template <class Value>
class Grid {
public:
    Grid(const Extent& extent, float spacing, Value initial)
        : _origin(extent.low - 3 * spacing),
          _spacing(spacing),
          _size(Cell((extent.high - extent.low) / spacing) + 8),
          _values(_size.x * _size.y * _size.z, initial) {}

    Cell Size() const { return _size; }
    Value& operator[](Cell cell) { return _values[(cell.z * _size.y + cell.y) * _size.x + cell.x]; }
    Vector3 ToCells(Vector3 point) const { return (point - _origin) / _spacing; }
    Vector3 ToSpace(Vector3 cells) const { return _origin + cells * _spacing; }

private:
    Vector3 _origin;
    float _spacing;
    Cell _size;
    std::vector<Value> _values;
};

} // namespace VRK::Samples
