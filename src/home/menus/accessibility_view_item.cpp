/*
 * Shows three toggles and a font size list, and relays their changes as view signals. Creation
 * connects the relays once, while each enabling loads the stored preferences anew. Loading uses
 * the silent setters and resetting the reporting ones, so listeners hear only of real changes.
 */
#include "home/menus/accessibility_view_item.h"

#include "core/constants/accessibility_constants.h"
#include "core/constants/preference_constants.h"
#include "core/services/preferences_extension.h"
#include "core/signals/accessibility_signals.h"
#include "platform/scene/component_type.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(AccessibilityViewItem);

void AccessibilityViewItem::OnCreated() {
    Relay<AccessibilityTextToAudioClickViewSignal>(_textToAudio->ValueChanged);
    Relay<AccessibilityGrayscaleClickViewSignal>(_grayscale->ValueChanged);
    Relay<AccessibilityLabelLinesClickViewSignal>(_labelLines->ValueChanged);
    Relay<AccessibilityFontSizeClickViewSignal>(_fontSize->ValueChanged);

    NameFontSizes();
    _localization->OnLanguageChanged.Add(this, &AccessibilityViewItem::NameFontSizes);
    // Comes last, so that whoever receives the block finds its relays connected and its sizes
    // named.
    Signals().Fire(AccessibilityMenuInitializedViewSignal{.Block = this});
}

void AccessibilityViewItem::OnEnabled() {
    using namespace PreferencesKeyConstants;
    // A reporting setter would send the stored value out as a click, and speech would be announced
    // whenever the menu opens.
    _textToAudio->SetOnSilently(PreferencesExtension::GetBool(AccessibilityTextToAudio));
    _grayscale->SetOnSilently(PreferencesExtension::GetBool(AccessibilityGrayscale));
    _labelLines->SetOnSilently(PreferencesExtension::GetBool(AccessibilityLabelLines));
    _fontSize->SetValueSilently(PreferencesExtension::GetInt(AccessibilityCurrentFontSize));
}

void AccessibilityViewItem::NameFontSizes() const {
    std::vector<std::string> names;
    // The order counts: the stored size selects an option by its place here.
    for (const char* key : {"FontSizeSmall", "FontSizeNormal", "FontSizeLarge"}) {
        names.push_back(_localization->GetCurrentSystemTranslations(key));
    }
    _fontSize->SetOptions(std::move(names));
}

void AccessibilityViewItem::ResetToDefaults() {
    for (const auto& toggle : {_textToAudio, _grayscale, _labelLines}) toggle->SetOn(false);
    _fontSize->SetValue(AccessibilityConstants::FontSizeMedium150);
}

} // namespace VRK::Views
