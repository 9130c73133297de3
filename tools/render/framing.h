#pragma once

#include "platform/bundle/bundle.h"
#include "platform/render/camera.h"

namespace VRK {

/// A new object with a copy of each of the bundle's roots, its animations at `time` seconds.
Ref<SceneObject> PlaceModel(const Bundle& bundle, float time = 0);

/// Places a camera so that all that is shown of a model just fills a picture of that aspect, with a margin.
///
/// It looks from the side where the model's "CameraPosition" is. Without one it looks from the front, and turns a
/// little round a model that would show next to nothing from there. A scene whose "CameraPosition" is at its
/// origin surrounds the camera, and is seen from within. Throws when there is nothing to see.
void FrameModel(Camera& camera, SceneObject& model, float aspect);

} // namespace VRK
