#pragma once

#include "content/catalogue/client_asset_model.h"
#include "viewer/camera/smooth_orbit_cam.h"
#include "viewer/scene/viewer_settings.h"

/// How a model, or a copy of one of its parts, is set before a camera.
namespace VRK::ModelPlacement {

/// A copy of the template with the application's own materials, placed as every view of the application places a
/// model: at its own place and size in `parent`, whose origin is the model's middle when the server prepared it, and
/// where the camera looks. `parent` takes over its rotation, and so turns whatever else it holds. `made` sees the
/// copy before it may become active.
Ref<SceneObject> PlaceModel(const SceneObject& modelTemplate, const Ref<SceneObject>& parent,
                            const std::function<void(SceneObject&)>& made = {});
/// The same, under another name.
Ref<SceneObject> CreateModel(const SceneObject& modelTemplate, std::string name, const Ref<SceneObject>& parent);

/// Makes a placed model `share` of its size about its parent's origin, so that it keeps its middle where the camera
/// looks: a prepared model's own root stands off that origin by as much as its maker had put it off its middle.
void ScaleModel(SceneObject& model, float share);

/// The first object of that name on or below the model; empty when there is none.
Ref<SceneObject> FindPart(const SceneObject& model, std::string_view name);
/// Where the model's maker wants the camera to start; empty when anywhere will do.
inline Ref<SceneObject> FindCameraPosition(const SceneObject& model) {
    return FindPart(model, "CameraPosition");
}

/// Moves the middle of a part's mesh to its parent's origin. A skinned part is frozen in its pose first.
void SetPivotPoint(SceneObject& part);

bool Is360Model(const Models::ClientAssetModel& asset);
/// Lets the user pose the model if the asset is a rigged one.
void AddIKView(SceneObject& model, const Models::ClientAssetModel& asset);

struct CameraReset {
    /// Fits the target into the view, as a tablet that is held upright always does.
    bool autoZoom = false;
    /// Turns on the spot at the model's "CameraPosition", to look around a panorama, and never zooms to fit.
    bool selfTarget = false;
};

/// At the end of the frame, puts the camera and the joints on its layer back where they began.
void ResetCamera(const Ref<SmoothOrbitCam>& orbitCam, const Camera3DModelSettings& settings, CameraReset reset);

} // namespace VRK::ModelPlacement
