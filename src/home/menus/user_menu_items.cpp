/*
 * Registers the entries of the user menu as components; their behaviour comes from the template
 * that they share.
 */
#include "home/menus/user_menu_items.h"

#include "platform/scene/component_type.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(FavoritesViewItem);
VRK_REGISTER_COMPONENT(RecentlyViewedViewItem);
VRK_REGISTER_COMPONENT(MyContentViewItem);
VRK_REGISTER_COMPONENT(MyTeacherViewItem);
VRK_REGISTER_COMPONENT(MetaDataItem);
VRK_REGISTER_COMPONENT(ChangePasswordItem);
VRK_REGISTER_COMPONENT(SignOutViewItem);

} // namespace VRK::Views
