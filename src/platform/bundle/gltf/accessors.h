#pragma once

#include "platform/bundle/gltf/source.h"

/// An accessor's elements, however they are stored. Each function throws for an accessor of another shape, one that
/// reaches beyond its view, and a number that is not finite or is absurdly large.
namespace VRK::Gltf {

/// `T` is `float`, a vector or `Matrix4`.
template <class T>
std::vector<T> ReadElements(Source& source, Index accessor);
/// Three numbers each, or four; with three, the fourth is `w`.
std::vector<Vector4> ReadPadded(Source& source, Index accessor, float w);
std::vector<std::uint32_t> ReadIndices(Source& source, Index accessor);

/// Leaves room to square a number, and to multiply two such squares.
bool IsReasonable(float number);

} // namespace VRK::Gltf
