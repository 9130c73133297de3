/*
 * Collects labels with their designed sizes once, at injection, and resizes that list when the
 * font size changes. Normally Apply computes from the designed sizes; with _compounds, Compound
 * works on the present sizes until OnEnabled resets them through Apply.
 */
#include "ui/texts/scaled_texts.h"

#include <cmath>

#include "platform/scene/component_type.h"
#include "ui/accessibility/accessibility_model.h"
#include "ui/accessibility/font_size.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(ScaledTexts, "scaledTexts");

void ScaledTexts::Inject(Models::AccessibilityModel& accessibility) {
    for (const auto& label : Object().FindAllInChildren<Label>(Inactive::Include)) {
        if (!IsLeftAlone(label->Object())) _texts.push_back({label, label->FontSize()});
    }
    if (_compounds) return accessibility.OnFontSizeChanged.Add(this, &ScaledTexts::Compound);
    accessibility.OnFontSizeChanged.Add(this, &ScaledTexts::Apply);
    Apply();
}

bool ScaledTexts::IsLeftAlone(const SceneObject& object) const {
    // The nearest component above a label owns it, so that no label is scaled twice.
    return object.FindInParents<ScaledTexts>().Get() != this ||
           std::ranges::any_of(_except, [&](const auto& exception) { return object.IsWithin(*exception); });
}

void ScaledTexts::Apply() const {
    for (const Text& text : _texts) {
        if (text.label) text.label->SetFontSize(ScaledFontSize(text.designedSize));
    }
}

void ScaledTexts::OnEnabled() {
    // Until a first division the sizes are the designed ones, which that division turns into those of the stored step.
    if (_isDivided) Apply();
}

void ScaledTexts::Compound(float divisor) {
    if (divisor == 1) return;
    _isDivided = true;
    for (const Text& text : _texts) {
        // Rounding drifts: 15 divided by 2 gives 7.5, stored as 8, and dividing that by 0.5 gives
        // 16 instead of 15.
        if (text.label) text.label->SetFontSize(std::nearbyint(text.label->FontSize() / divisor));
    }
}

} // namespace VRK::Views
