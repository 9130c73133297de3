#pragma once

#include <optional>
#include <string_view>

namespace VRK::inline Constants {

/// Kinds of asset and of activity, as the content API spells them.
namespace AssetTypeConstants {
inline constexpr char Type_3D_Model[] = "3d model";
inline constexpr char Type_3D_Video[] = "3d video";
inline constexpr char Type_2D_Video[] = "2d video";
inline constexpr char Type_360_Model[] = "360 degrees";
inline constexpr char Type_Rigged_Model[] = "rigged model";
inline constexpr char Type_Multilayered[] = "multilayered";
inline constexpr char Type_Module[] = "module";
inline constexpr char Type_Quiz[] = "Quiz";
inline constexpr char Type_Puzzle[] = "Puzzle";
} // namespace AssetTypeConstants

namespace CacheConstants {
inline constexpr char CacheFolder[] = "CacheData";
inline constexpr char LanguagesFile[] = "AvailableLanguages";
inline constexpr char UserContentFolder[] = "UserContent";
inline constexpr char TeacherContentFolder[] = "TeacherContent";
} // namespace CacheConstants

namespace FileExtension {
inline constexpr char DefaultScreenshotExtension[] = ".png";
inline constexpr char DefaultVideoExtension[] = ".mp4";
} // namespace FileExtension

namespace SearchConstants {
inline constexpr int MinimumSearchSymbols = 2;
} // namespace SearchConstants

namespace UserContentTypeIDConstants {
inline constexpr int Image = 100;
inline constexpr int Video = 200;
} // namespace UserContentTypeIDConstants

/// The folders of the cache that hold each type of user content.
namespace UserContentTypeNameConstants {
inline constexpr char Image[] = "Image";
inline constexpr char Video[] = "Video";

/// None for an unknown type.
constexpr std::optional<std::string_view> GetName(int id) {
    if (id == UserContentTypeIDConstants::Image) return Image;
    if (id == UserContentTypeIDConstants::Video) return Video;
    return std::nullopt;
}
} // namespace UserContentTypeNameConstants

} // namespace VRK::inline Constants
