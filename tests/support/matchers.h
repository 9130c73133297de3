#pragma once

#include <gmock/gmock.h>

#include "platform/math/vector.h"

namespace glm {

template <length_t N, class T>
void PrintTo(const vec<N, T>& vector, std::ostream* out) {
    for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}

} // namespace glm

namespace VRK::Testing {

MATCHER_P2(IsNear, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}

/// Matches a vector up to rounding.
template <class Vector>
auto IsNear(Vector expected) {
    return IsNear(expected, 1e-3f);
}

/// Matches a function that throws with `text` in its reason.
inline auto FailsWith(const std::string& text) {
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(text));
}

} // namespace VRK::Testing
