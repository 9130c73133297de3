/*
 * Merges the lengths set on a LayoutElement with what the content asks for, so that the minimum is
 * at most the preferred size and that at most the maximum.
 */
#include "platform/ui/layout/layout_element.h"

#include "platform/scene/component_type.h"

namespace VRK {

VRK_REGISTER_COMPONENT(LayoutElement, "layout");

std::optional<LayoutSize> LayoutElement::Override(Dimension dimension, std::optional<LayoutSize> natural) const {
    const auto [min, preferred, max] = dimension == Dimension::Horizontal
                                           ? std::tuple(_minWidth, _preferredWidth, _maxWidth)
                                           : std::tuple(_minHeight, _preferredHeight, _maxHeight);
    if (!natural && !min && !preferred && !max && _grow == 0) return {};

    LayoutSize size = natural.value_or(LayoutSize{});
    size.preferred = std::max(preferred.value_or(size.preferred), min.value_or(0));
    // A set maximum beats a set minimum: with a minimum of 200 and a maximum of 150, all three end
    // at 150. Without one, the natural maximum is raised to the preferred size.
    size.max = max.value_or(std::max(size.max, size.preferred));
    size.preferred = std::min(size.preferred, size.max);
    size.min = std::min(min.value_or(size.min), size.preferred);
    size.grow = _grow;
    return size;
}

bool IsIgnoredByGroup(const SceneObject& object) {
    const LayoutElement* element = FindEnabled<LayoutElement>(object);
    return element && element->IsIgnored();
}

} // namespace VRK
