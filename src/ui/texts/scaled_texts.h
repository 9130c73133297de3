#pragma once

#include "platform/ui/text/label.h"

namespace VRK::Models {
class AccessibilityModel;
} // namespace VRK::Models

namespace VRK::Views {

/// Keeps the labels that its template has on and below its object at the chosen font size, shown or not. It always
/// scales from the designed sizes, so that rounding cannot add up: `scaledTexts: {except: [Logo]}`.
class ScaledTexts final : public Component {
public:
    void Inject(Models::AccessibilityModel& accessibility);

private:
    struct Text {
        Ref<Label> label;
        float designedSize = 0;
    };

    /// Whether it lies in an exception, or has a nearer component of this kind.
    bool IsLeftAlone(const SceneObject& object) const;
    void Apply() const;

    std::vector<Ref<SceneObject>> _except;
    std::vector<Text> _texts;

    VRK_COMPONENT(ScaledTexts, Component, _except)
};

} // namespace VRK::Views
