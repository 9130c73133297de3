/*
 * Puts the target, if one is set, at this object's position plus `displace`.
 */
#include "viewer/screen/copy_position_ui.h"

#include "platform/scene/component_type.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(CopyPositionUI);

void CopyPositionUI::OnEnabled() {
    if (copyPositionTo) copyPositionTo->SetPosition(Object().Position() + displace);
}

} // namespace VRK::Views
