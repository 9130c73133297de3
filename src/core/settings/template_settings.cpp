/*
 * Picks an icon name by asset type or by user content type, with an empty string for no match.
 */
#include "core/settings/template_settings.h"

#include "core/constants/content_constants.h"

namespace VRK::inline Settings {

std::string AssetItemResources::IconOf(std::string_view assetType) const {
    using namespace AssetTypeConstants;
    // Only the argument is lowered, so a type constant must be in lower case to match.
    const std::string type = ToLowerAscii(assetType);
    if (type == Type_3D_Model) return Type3DModel;
    if (type == Type_3D_Video) return Type3DVideo;
    if (type == Type_2D_Video) return Type2DVideo;
    if (type == Type_Multilayered) return TypeMultilayered;
    if (type == Type_360_Model) return Type360Model;
    if (type == Type_Rigged_Model) return TypeRiggedModel;
    return type == Type_Module ? TypeModule : "";
}

std::string AssetItemResources::IconOfUserContent(int contentTypeId) const {
    if (contentTypeId == UserContentTypeIDConstants::Image) return TypeImage;
    // A user's video shares the icon of 2D video assets.
    return contentTypeId == UserContentTypeIDConstants::Video ? Type2DVideo : "";
}

} // namespace VRK::inline Settings
