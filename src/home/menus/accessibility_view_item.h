#pragma once

#include "content/localization/localization_model.h"
#include "core/screens/view_base.h"
#include "platform/ui/controls/dropdown.h"

namespace VRK::Views {

/// The accessibility block of the user menu. It opens on the stored settings, and fires a view signal for each change.
class AccessibilityViewItem final : public ViewBase {
public:
    void Inject(Models::LocalizationModel& localization) { _localization = &localization; }

    /// These two are reported like the user's own changes.
    void SetLabelLines(bool isOn) { _labelLines->SetOn(isOn); }
    void ResetToDefaults();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void NameFontSizes() const;

    Models::LocalizationModel* _localization = nullptr;
    Ref<Toggle> _textToAudio;
    Ref<Toggle> _grayscale;
    Ref<Toggle> _labelLines;
    /// Its options are the steps of `AccessibilityConstants`.
    Ref<Dropdown> _fontSize;

    VRK_COMPONENT(AccessibilityViewItem, ViewBase, _textToAudio, _grayscale, _labelLines, _fontSize)
};

} // namespace VRK::Views
