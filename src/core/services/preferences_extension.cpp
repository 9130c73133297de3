/*
 * Wraps the stored preferences so that each write can choose whether to call Save at once.
 */
#include "core/services/preferences_extension.h"

#include "platform/device/preferences.h"
#include "platform/scene/runtime.h"

namespace VRK::PreferencesExtension {

void SetBool(std::string_view key, bool value, bool save) {
    // `save` is passed on because SetInt's own default is false.
    SetInt(key, value ? 1 : 0, save);
}

bool GetBool(std::string_view key) {
    // Reads past GetInt below, whose default of 1 would turn a missing flag into true.
    return Service<Preferences>().GetInt(key) == 1;
}

void SetString(std::string_view key, std::string value, bool save) {
    Service<Preferences>().SetString(key, std::move(value));
    if (save) Service<Preferences>().Save();
}

std::string GetString(std::string_view key) {
    return Service<Preferences>().GetString(key);
}

void SetInt(std::string_view key, int value, bool save) {
    Service<Preferences>().SetInt(key, value);
    if (save) Service<Preferences>().Save();
}

int GetInt(std::string_view key) {
    return Service<Preferences>().GetInt(key, 1);
}

} // namespace VRK::PreferencesExtension
