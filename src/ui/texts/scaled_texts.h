#pragma once

#include "platform/ui/text/label.h"
#include "ui/fwd.h"

namespace VRK::Views {

/// Keeps the labels that its template has on and below its object at the chosen font size, shown or not. It scales
/// from the designed sizes: `scaledTexts: {except: [Logo]}`. With `compounds`, for a main screen that is there from the
/// start, it divides the present sizes by each new main divisor instead; shown again after a division, as the login
/// screen is after a sign-out, it starts again from the designed sizes at the stored step, so that the roundings of
/// successive divisions do not stay.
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
    void Compound(float divisor);
    void OnEnabled() override;

    std::vector<Ref<SceneObject>> _except;
    bool _compounds = false;
    std::vector<Text> _texts;
    bool _isDivided = false;

    VRK_COMPONENT(ScaledTexts, Component, _except, _compounds)
};

} // namespace VRK::Views
