#pragma once

#include <string>
#include <string_view>

/// The application's conventions for its stored preferences: how a flag is kept, what a missing key reads as, and
/// whether a write goes to the disk at once.
namespace VRK::PreferencesExtension {

void SetBool(std::string_view key, bool value, bool save = true);
/// True only for a stored 1.
bool GetBool(std::string_view key);

void SetString(std::string_view key, std::string value, bool save = true);
std::string GetString(std::string_view key);

void SetInt(std::string_view key, int value, bool save = false);
/// A missing key reads as 1, which makes medium the font size of a fresh installation.
int GetInt(std::string_view key);

} // namespace VRK::PreferencesExtension
