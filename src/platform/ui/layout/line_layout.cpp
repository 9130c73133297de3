/*
 * Lays out children in a line, for rows and columns alike. Measure adds up what the children ask
 * for along the line and takes the largest across it; Arrange then places them in the room that
 * the group really got. Along the line, ShareOut turns the measured sizes into final lengths by
 * growing or shrinking them; across it, each child is fitted on its own.
 */
#include "platform/ui/layout/line_layout.h"

#include <algorithm>
#include <numeric>

#include "platform/scene/component_type.h"

namespace VRK {

VRK_REGISTER_COMPONENT(RowLayout, "row");
VRK_REGISTER_COMPONENT(ColumnLayout, "column");

namespace {

// Spare room is split by weight: 100 between weights 1 and 3 gives 25 and 75. What a maximum cuts
// off is not handed to the others.
void Grow(std::vector<LayoutSize>& sizes, float spare) {
    float shares = 0;
    for (const LayoutSize& size : sizes) shares += size.grow;
    for (LayoutSize& size : sizes) {
        if (size.grow > 0) size.preferred = std::min(size.preferred + spare * size.grow / shares, size.max);
    }
}

/// Takes from those that grow, or from the others, in proportion to what each can give. Returns what is still missing.
float Shrink(std::vector<LayoutSize>& sizes, float missing, bool growers) {
    const auto slackOf = [&](const LayoutSize& size) {
        return (size.grow > 0) == growers ? size.preferred - size.min : 0;
    };
    float slack = 0;
    for (const LayoutSize& size : sizes) slack += slackOf(size);
    if (slack <= 0) return missing;

    const float taken = std::min(missing, slack);
    // With slacks of 30 and 10 and 20 missing, they give 15 and 5.
    for (LayoutSize& size : sizes) size.preferred -= slackOf(size) * taken / slack;
    return missing - taken;
}

} // namespace

LineLayout::LineLayout(Dimension direction, Anchor alignment, bool stretches)
    : _direction(direction), _stretch(stretches) {
    _align = alignment;
}

std::optional<LayoutSize> LineLayout::Measure(Dimension dimension) {
    const auto members = Members();
    Vector2 sum; // Minimum and preferred.
    Vector2 largest;
    for (const auto& member : members) {
        const LayoutSize size = member->Measure(dimension);
        sum += Vector2(size.min, size.preferred);
        largest = glm::max(largest, {size.min, size.preferred});
    }
    if (_equal) sum = largest * static_cast<float>(members.size());

    const Vector2 total =
        (dimension == _direction ? sum + GapsBetween(members.size()) : largest) + Along(_padding.Total(), dimension);
    return LayoutSize{total.x, total.y};
}

void LineLayout::Arrange(Dimension dimension) {
    const auto members = Members();
    if (dimension != _direction) {
        const float room = Room(dimension);
        for (const auto& member : members) {
            const LayoutSize size = member->Measure(dimension);
            // A child that prefers 0 takes the room up to its maximum, even without stretching.
            const float length = Clamp(room, size.min, _stretch || size.preferred == 0 ? size.max : size.preferred);
            member->DrivePlace(dimension, StartOf(dimension, length), length);
        }
        return;
    }

    const std::vector<float> lengths = ShareOut(members);
    // The gaps count towards the length to align: 40 and 60 with a spacing of 10 are placed as one
    // block of 110.
    float offset = StartOf(dimension, std::reduce(lengths.begin(), lengths.end()) + GapsBetween(members.size()));
    for (std::size_t i = 0; i < members.size(); ++i) {
        members[i]->DrivePlace(dimension, offset, lengths[i]);
        offset += lengths[i] + _spacing;
    }
}

float LineLayout::GapsBetween(std::size_t count) const {
    // The test also keeps the unsigned count from wrapping round when there are no children.
    return count > 1 ? _spacing * static_cast<float>(count - 1) : 0;
}

std::vector<float> LineLayout::ShareOut(const std::vector<Ref<RectTransform>>& members) const {
    const float room = Room(_direction) - GapsBetween(members.size());
    std::vector<LayoutSize> sizes;
    float largest = 0;
    for (const auto& member : members) {
        sizes.push_back(member->Measure(_direction));
        largest = std::max(largest, sizes.back().preferred);
    }
    // Equal lengths only while the longest fits in its share; then the others give it what they can spare.
    if (_equal) {
        // Where it fits, identical entries come out at identical lengths. Where it does not, all
        // count as growers: of children that prefer 50, 20 and 20 in a room of 120, each is
        // offered 10 of the 30 to spare.
        const bool fits = largest * static_cast<float>(sizes.size()) <= room;
        for (LayoutSize& size : sizes)
            size = fits ? LayoutSize{.grow = 1} : LayoutSize{.min = size.min, .preferred = size.preferred, .grow = 1};
    }
    float spare = room;
    for (const LayoutSize& size : sizes) spare -= size.preferred;
    if (spare >= 0) {
        Grow(sizes, spare);
    } else {
        // The inner call runs first and takes from the growers; the outer one asks the others for
        // the rest. What neither can give overflows the room.
        Shrink(sizes, Shrink(sizes, -spare, true), false);
    }

    std::vector<float> lengths(sizes.size());
    std::ranges::transform(sizes, lengths.begin(), &LayoutSize::preferred);
    return lengths;
}

} // namespace VRK
