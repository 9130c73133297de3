/*
 * Names the keys of stored settings and of the remembered login, and the roles that the content
 * API uses. A value is found only under the exact spelling it was stored with, so changing a
 * string here loses what users have saved.
 */
#pragma once

namespace VRK::inline Constants {

namespace PreferencesKeyConstants {
// Each key in this group repeats its constant's name. Two equal strings would make one setting
// overwrite the other.
inline constexpr char ARmodeSettings[] = "ARmodeSettings";
inline constexpr char ARGettingStartedInfo[] = "ARGettingStartedInfo";
inline constexpr char HelpVideoRecordingWSA[] = "HelpVideoRecordingWSA";
inline constexpr char DefaultMicrophone[] = "DefaultMicrophone";
inline constexpr char AccessibilityTextToAudio[] = "AccessibilityTextToAudio";
inline constexpr char AccessibilityGrayscale[] = "AccessibilityGrayscale";
inline constexpr char AccessibilityLabelLines[] = "AccessibilityLabelLines";
inline constexpr char AccessibilityCurrentFontSize[] = "AccessibilityCurrentFontSize";
inline constexpr char AccessibilityPreviousFontSize[] = "AccessibilityPreviousFontSize";
inline constexpr char DeviceType[] = "DeviceType";
inline constexpr char DebugRequest[] = "DebugRequest";
} // namespace PreferencesKeyConstants

namespace LoginConstants {
// Stored preferences
inline constexpr char RememberUser[] = "RememberUser";
inline constexpr char UserLogin[] = "UserLogin";

/// An entry of the keyring, never a preference.
inline constexpr char UserPassword[] = "UserPassword";

// Roles in the content API
inline constexpr char LoginTypeStudent[] = "Student";
inline constexpr char LoginTypeTeacher[] = "Teacher";
} // namespace LoginConstants

} // namespace VRK::inline Constants
