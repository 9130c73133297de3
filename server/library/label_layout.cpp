#include "server/library/label_layout.h"

#include <algorithm>
#include <span>

#include "platform/text/unicode.h"

namespace VRK::Serving {

namespace {

constexpr float LabelHeight = 0.42f;
constexpr float LabelPadding = 0.72f;
constexpr float CharacterWidth = 0.11f;
constexpr float RowHeight = 0.6f; // Leaves room for the large font.
constexpr float GapToModel = 0.3f;
constexpr float HighestRow = 3.3f; // Below the toolbars, for a camera 8 units away.

/// A label that is to be placed.
struct Slot {
    Vector3 part;
    float width;
    Vector3* position;
};

/// The heights nearest to the wanted ones, which ascend, that are a row apart: rows that collide join in a block, and a
/// block is centred on what its rows want.
std::vector<float> SpreadRows(std::span<const Slot> column) {
    struct Block {
        float bottom;
        float rows;
    };
    const auto keepInView = [](Block& block) {
        const float height = (block.rows - 1) * RowHeight;
        const float limit = std::max(HighestRow, height / 2);
        block.bottom = std::min(std::max(block.bottom, -limit), limit - height);
    };

    std::vector<Block> blocks;
    for (const Slot& slot : column) {
        Block block{slot.part.y, 1};
        keepInView(block);
        while (!blocks.empty() && blocks.back().bottom + blocks.back().rows * RowHeight > block.bottom) {
            const Block below = blocks.back();
            const float rows = below.rows + block.rows;
            block = {(below.bottom * below.rows + (block.bottom - below.rows * RowHeight) * block.rows) / rows, rows};
            keepInView(block);
            blocks.pop_back();
        }
        blocks.push_back(block);
    }

    std::vector<float> heights;
    for (const Block& block : blocks) {
        for (int row = 0; row < block.rows; ++row) heights.push_back(block.bottom + row * RowHeight);
    }
    return heights;
}

/// How far the model reaches from the middle towards a side (-1 or 1), around a height.
float ReachAt(const ModelOutline& model, float height, float side) {
    float reach = 0;
    for (const Bounds& mesh : model.meshes) {
        const bool isLevel = mesh.min.y - RowHeight < height && height < mesh.max.y + RowHeight;
        if (isLevel) reach = std::max({reach, mesh.min.x * side, mesh.max.x * side});
    }
    return reach;
}

void PlaceColumn(std::span<Slot> column, float side, const ModelOutline& model) {
    std::ranges::stable_sort(column, {}, [](const Slot& slot) { return slot.part.y; });
    const std::vector<float> heights = SpreadRows(column);
    for (std::size_t row = 0; row < column.size(); ++row) {
        const float distance = ReachAt(model, heights[row], side) + GapToModel + column[row].width / 2;
        *column[row].position = {side * distance, heights[row], 0};
    }
}

} // namespace

Vector2 LabelSize(const LabelRecord& label) {
    std::size_t characters = 0;
    for (const auto& [culture, name] : label.name) characters = std::max(characters, CountCharacters(name));
    return {LabelPadding + CharacterWidth * characters, LabelHeight};
}

std::vector<Vector3> PlaceLabels(const std::vector<LabelRecord>& labels, const ModelOutline& model) {
    std::vector<Vector3> positions(labels.size());
    std::vector<Slot> slots;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i].position) {
            positions[i] = *labels[i].position;
            continue;
        }
        const auto part = model.parts.find(labels[i].name.at(English));
        const Vector3 middle = part == model.parts.end() ? Vector3{} : part->second.Center();
        slots.push_back({middle, LabelSize(labels[i]).x, &positions[i]});
    }

    // Each label takes the side of its part, as long as that leaves the other side a third of them.
    std::ranges::stable_sort(slots, {}, [](const Slot& slot) { return slot.part.x; });
    const std::size_t onTheLeft = std::ranges::count_if(slots, [](const Slot& slot) { return slot.part.x < 0; });
    const std::size_t split = std::clamp(onTheLeft, slots.size() / 3, slots.size() - slots.size() / 3);
    PlaceColumn(std::span(slots).first(split), -1, model);
    PlaceColumn(std::span(slots).subspan(split), 1, model);
    return positions;
}

} // namespace VRK::Serving
