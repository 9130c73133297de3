#pragma once

#include "content/localization/localization_model.h"
#include "ui/widgets/dropdown_toggle.h"

namespace VRK::Views {

/// Fills a drop-down with the available languages, of which exactly one is on: at first that of `culture`. `chosen`
/// gets the culture of each that the user picks.
void CreateLanguagesDropdownToggle(DropdownToggle& dropdown, const Models::LocalizationModel& localization,
                                   const std::string& culture, const Callback<const std::string&>& chosen);

} // namespace VRK::Views
