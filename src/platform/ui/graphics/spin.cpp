/*
 * Derives the angle afresh from the clock at each update, so nothing accumulates; the minus sign
 * makes it clockwise.
 */
#include "platform/ui/graphics/spin.h"

#include "platform/scene/component_type.h"
#include "platform/scene/time.h"

namespace VRK {

VRK_REGISTER_COMPONENT(Spin, "spin");

void Spin::OnUpdate() {
    Object().SetLocalEulerAngles({0, 0, -static_cast<float>(std::fmod(Time::RealNow() * _speed, 360))});
}

} // namespace VRK
