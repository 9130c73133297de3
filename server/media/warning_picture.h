#pragma once

#include "server/library/translations.h"

namespace VRK::Serving {

/// The advice that is shown before augmented reality starts, as a PNG file.
Bytes DrawWarningPicture(const Translations& translations, const std::string& culture);

} // namespace VRK::Serving
