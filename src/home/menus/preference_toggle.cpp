/*
 * Ties a toggle to a stored flag: a change of the toggle writes the flag, and each enabling reads
 * it back.
 */
#include "home/menus/preference_toggle.h"

#include "core/services/preferences_extension.h"
#include "platform/scene/component_type.h"
#include "platform/ui/controls/toggle.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(PreferenceToggle);

void PreferenceToggle::OnCreated() {
    Object().Get<Toggle>()->ValueChanged.Add(this, [this](bool isOn) { PreferencesExtension::SetBool(_key, isOn); });
}

void PreferenceToggle::OnEnabled() {
    // Silently, so that showing the stored value does not store it again.
    Object().Get<Toggle>()->SetOnSilently(PreferencesExtension::GetBool(_key));
}

} // namespace VRK::Views
