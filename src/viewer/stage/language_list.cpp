/*
 * Makes a toggle for each available language, in one group, and passes on the culture of the one
 * that is switched on.
 */
#include "viewer/stage/language_list.h"

namespace VRK::Views {

void CreateLanguagesDropdownToggle(DropdownToggle& dropdown, const Models::LocalizationModel& localization,
                                   const std::string& culture, const Callback<const std::string&>& chosen) {
    dropdown.ClearDropdownToggle();
    dropdown.Template->SetActive(false);
    dropdown.SetAllowSwitchOff(false);

    for (const Server::LanguageResource& language : localization.AvailableLanguages) {
        const Ref<Toggle> toggle = dropdown.CreateTemplate(language.Name)->Get<Toggle>();
        // Silent, and before the listener is added, so that filling the list does not count as a
        // choice.
        toggle->SetOnSilently(language.Culture == culture);
        toggle->SetGroup(dropdown.ToggleGroupContainer);
        toggle->ValueChanged.Add(toggle.Get(), [chosen, code = language.Culture](bool isOn) {
            if (isOn) chosen(code);
        });
    }
}

} // namespace VRK::Views
