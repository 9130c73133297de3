#pragma once

#include <functional>

#include "platform/base/files.h"
#include "platform/math/color.h"

namespace VRK::Samples {

/// Paints a picture point by point; (0, 0) is its top left corner and (1, 1) its bottom right.
Bytes PaintJpeg(int width, int height, const std::function<Color(Vector2)>& colorAt);
/// The same, without loss.
Bytes PaintPng(int width, int height, const std::function<Color(Vector2)>& colorAt);

} // namespace VRK::Samples
