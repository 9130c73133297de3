#pragma once

#include "platform/ui/graphics/image.h"

namespace VRK {

/// Lets a picture from the camera cover an image's rectangle. The image keeps one texture for all of them.
void ShowCameraPicture(Image& image, const Picture& picture);

} // namespace VRK
