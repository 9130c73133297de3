/*
 * Writes text into a control's label, which is looked up on every call even when inactive, and
 * formats percentages.
 */
#include "ui/texts/caption.h"

#include <cmath>

#include "platform/ui/text/label.h"

namespace VRK::Views {

void SetCaption(const Component& control, const std::string& text) {
    if (const auto label = control.Object().FindInChildren<Label>(Inactive::Include)) label->SetText(text);
}

void SetCaptionOrHide(const Component& control, const std::string& text) {
    SetCaption(control, text);
    control.Object().SetActive(!text.empty());
}

std::string PercentText(float percent) {
    // Halves round away from zero, so 42.5 becomes "43 %".
    return fmt::format("{} %", std::lround(percent));
}

} // namespace VRK::Views
