#include "platform/math/shapes.h"

namespace VRK {

bool Rect::Contains(Vector2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vector2 min = glm::max(Min(), other.Min());
    return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
}

std::array<Vector3, 8> Bounds::Corners() const {
    std::array<Vector3, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
    }
    return corners;
}

void Bounds::Encapsulate(Vector3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.min);
    Encapsulate(other.max);
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    const glm::mat3 reach(glm::abs(Vector3(matrix[0])), glm::abs(Vector3(matrix[1])), glm::abs(Vector3(matrix[2])));
    return FromCenter(TransformPoint(matrix, Center()), reach * Size());
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = glm::dot(normal, ray.direction);
    if (std::abs(approach) < 1e-7f) return std::nullopt;

    const float distance = glm::dot(normal, point - ray.origin) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

} // namespace VRK
