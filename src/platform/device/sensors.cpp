#include "platform/device/sensors.h"

#include <algorithm>
#include <cmath>

namespace VRK {

void DesktopLocationService::Start(float, float) {
    _status = _position ? Status::Running : Status::Failed;
}

void DesktopLocationService::Tell(GeoPosition position) {
    _position = position;
    if (_status == Status::Failed) _status = Status::Running;
}

void DragGyroscope::Turn(Vector2 degrees) {
    Look(_heading - degrees.x, _elevation - degrees.y);
}

void DragGyroscope::Look(float heading, float elevation) {
    _heading = std::fmod(std::fmod(heading, 360.0f) + 360.0f, 360.0f);
    _elevation = std::clamp(elevation, -89.0f, 89.0f);
}

Quaternion DragGyroscope::Attitude() const {
    // The view wanted, in the application's space: +y up, +z north. A reader of a phone's attitude turns it back into
    // that space by a fixed frame of (90, 180, 0) degrees before it and a half turn about z after it, so the stand-in
    // reports the attitude that those two undo.
    const Quaternion view = FromEuler({-_elevation, _heading, 0});
    const Quaternion frame = FromEuler({90, 180, 0});
    const Quaternion halfTurn(0, 0, 0, 1);
    return glm::inverse(frame) * view * glm::inverse(halfTurn);
}

} // namespace VRK
