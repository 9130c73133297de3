/*
 * Steps, angles and projections that stay finite for vectors of zero length, since they rely on
 * `Normalized` and atan2 rather than a bare division.
 */
#include "platform/math/vector.h"

namespace VRK {

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

float Angle(Vector3 a, Vector3 b) {
    // Cross and dot both scale with the lengths, so neither vector needs length 1.
    return Degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) {
    const Vector3 unit = Normalized(normal);
    return vector - unit * glm::dot(vector, unit);
}

} // namespace VRK
