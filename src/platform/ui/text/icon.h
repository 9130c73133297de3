#pragma once

#include <optional>
#include <string>

#include "platform/ui/graphics/graphic.h"
#include "platform/ui/layout/layout_element.h"

namespace VRK {

/// As a field, it must be empty or name an icon that exists.
struct IconName {
    std::string text;

    bool operator==(const IconName&) const = default;
};

void Read(const Value& value, IconName& out, const Reader& reader);

/// One of the Material Icons, in the middle of its rectangle: `icon: {name: arrow_back, size: 36}`.
class Icon : public Graphic, public ILayoutElement {
public:
    const std::string& Name() const { return _name.text; }
    /// An empty name shows nothing, and an unknown one a question mark.
    void SetName(const std::string& name) { SetAndRepaint(_name, {name}); }
    /// Without one, it is as large as the rectangle allows.
    void SetSize(std::optional<float> size);

    std::optional<LayoutSize> Measure(Dimension dimension) override;

protected:
    void OnPaint(GraphicPainter& painter) override;

private:
    IconName _name;
    std::optional<float> _size;

    VRK_COMPONENT(Icon, Graphic, _name, _size, SetName)
};

} // namespace VRK
