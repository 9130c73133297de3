#pragma once

#include <string>
#include <string_view>

#include "modules/lens/lens_bench.h"

/// What the files of the lens bench share: its data, its words, and the corners of the cage.
namespace VRK::Lens {

inline DataModel& Data() {
    return DataModel::Instance();
}

inline std::string Word(std::string_view key) {
    return LocalizationController::GetWord(key);
}

/// (value − a) / (b − a), clamped to 0..1; 0 where a equals b.
inline float InverseLerpClamped(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

/// Where the object stands before the lens, along its axis.
inline float ObjectDistance(const SceneObject& object) {
    return object.Position().z;
}

/// The corners of the cage, in the order in which they are made.
struct Corner {
    const char* name;
    Vector3 sign;
};
inline constexpr Corner Corners[] = {
    {"topBackRight", {1, 1, 1}},     {"topBackLeft", {-1, 1, 1}},       {"topFrontRight", {1, 1, -1}},
    {"topFrontLeft", {-1, 1, -1}},   {"bottomFrontRight", {1, -1, -1}}, {"bottomFrontLeft", {-1, -1, -1}},
    {"bottomBackRight", {1, -1, 1}}, {"bottomBackLeft", {-1, -1, 1}},
};

/// The handle's place in the object's space; the origin where there is none.
inline Vector3 HandleAt(const ObjectState& state, std::string_view name) {
    const auto found = state.Vertexs.find(name);
    return found == state.Vertexs.end() || !found->second ? Vector3{} : found->second->LocalPosition();
}

} // namespace VRK::Lens
