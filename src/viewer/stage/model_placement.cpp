/*
 * Places models below a parent object, prepares their parts and joints, and sets the orbit camera
 * to look at them. ResetCamera does its work at the end of the frame in a fixed order: joints,
 * start pose, reset, then fitting, each building on the one before.
 */
#include "viewer/stage/model_placement.h"

#include "core/constants/content_constants.h"
#include "core/services/device_info.h"
#include "core/util/find_component_extension.h"
#include "core/util/mesh_extension.h"
#include "core/util/scene_object_extension.h"
#include "platform/base/strings.h"
#include "platform/scene/instantiate.h"
#include "viewer/materials/manager_materials.h"
#include "viewer/posing/ik_view.h"

namespace VRK::ModelPlacement {

namespace {

/// Rigged, although the catalogue lists them as plain models.
constexpr std::array RiggedAssetNames{"Rigged-Knee Joint animated", "Rigged-Shoulder and Elbow animated",
                                      "Rigged-Joint animated"};

// The mesh, baked in its current pose, and the materials both come from the skinned renderer, so
// that is destroyed last.
void Freeze(SceneObject& part, SkinnedMeshRenderer& skinned) {
    const Ref<MeshRenderer> frozen = part.Add<MeshRenderer>();
    frozen->SetMesh(skinned.Bake());
    frozen->SetOwnMaterials(skinned.OwnMaterials());
    skinned.DestroyImmediately();
}

void ResetJoints(SmoothOrbitCam& orbitCam) {
    const auto handles = FindComponentExtension::GetAllInSceneOnLayer<IK::RelocatorView>(orbitCam.Object());
    for (const auto& handle : handles) handle->ResetPosition();
    if (!handles.empty()) Defer(&orbitCam, EndOfFrame{}, [] { IKView::UpdateMeshColliderAction().Fire(); });
}

void SetStartPose(SmoothOrbitCam& orbitCam, float defaultDistance, bool selfTarget) {
    const Ref<SceneObject> start = FindCameraPosition(*orbitCam.target);
    // Zooming by field of view is for a camera that stands on the marker itself, so it needs both
    // the request and a marker.
    orbitCam.ZoomByFieldOfView(selfTarget && start);
    if (!start) return orbitCam.SetDefaultValue(defaultDistance, {}, {});

    // With the marker as the target, `sight` below becomes zero and so does the distance, which a
    // larger distanceMin would not allow.
    if (selfTarget) {
        orbitCam.SetTarget(start);
        orbitCam.distanceMin = 0;
    }
    const Vector3 sight = orbitCam.target->Position() - start->Position();
    const float distance = glm::length(sight);
    // A zero vector has no direction to look in, so the angles are then zero. With the marker at
    // (0, 0, -5) and the target at the origin, `sight` is (0, 0, 5) and the distance 5.
    orbitCam.SetDefaultValue(distance, {}, distance > 0 ? ToEuler(LookRotation(sight)) : Vector3{});
}

void ZoomToFit(SmoothOrbitCam& orbitCam) {
    orbitCam.AutoZoomOnTarget(false);
    // That fits only the width and the height, and would leave the camera inside a model that points at it.
    const Vector3 size = SceneObjectExtension::GetBounds(*orbitCam.target).Size();
    // Negative zooms out. A model of 2 by 1 by 4 is deep, as 4 > 1.5 * 2, and gets Zoom(-2); one
    // of 2 by 2 by 3 is not, as 3 is not above 3.
    if (size.z > 1.5f * std::max(size.x, size.y)) orbitCam.Zoom(-size.z / 2);
}

} // namespace

Ref<SceneObject> PlaceModel(const SceneObject& modelTemplate, const Ref<SceneObject>& parent,
                            const std::function<void(SceneObject&)>& made) {
    const Ref<SceneObject> model = Instantiate(modelTemplate, parent, made);
    // The parent takes over the model's rotation before the model's own is cleared, so the model
    // still faces the same way. In the other order the rotation would be lost.
    parent->SetRotation(model->Rotation());
    model->SetLocalRotation({});
    if (const auto materials = ManagerMaterials::Instance()) materials->ReplaceMaterials(*model);
    return model;
}

Ref<SceneObject> CreateModel(const SceneObject& modelTemplate, std::string name, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> model = PlaceModel(modelTemplate, parent);
    model->SetName(std::move(name));
    return model;
}

// The position shrinks along with the size, towards the parent's origin. With a share of 0.5, a
// model at (2, 0, 0) of scale 1 ends at (1, 0, 0) with scale 0.5. Repeated calls multiply.
void ScaleModel(SceneObject& model, float share) {
    model.SetLocalPosition(model.LocalPosition() * share);
    model.SetLocalScale(model.LocalScale() * share);
}

// Names may repeat: the first match in the order of Subtree is returned, or null if there is none.
Ref<SceneObject> FindPart(const SceneObject& model, std::string_view name) {
    const std::vector<Ref<SceneObject>> objects = model.Subtree();
    const auto found = std::ranges::find_if(objects, [&](const auto& object) { return object->Name() == name; });
    return found == objects.end() ? nullptr : *found;
}

void SetPivotPoint(SceneObject& part) {
    // Comes first, so that the search below finds the baked mesh.
    if (const auto skinned = part.Find<SkinnedMeshRenderer>()) Freeze(part, *skinned);
    const auto renderer = part.Find<MeshRenderer>();
    const bool hasMesh = renderer && renderer->GetMesh();
    // Without a mesh the offset is zero, and the part moves to its parent's origin.
    const Vector3 offset = hasMesh ? MeshExtension::GetCenterOfMass(*renderer->GetMesh()) : Vector3{};
    part.SetLocalPosition(part.LocalRotation() * (offset * part.LocalScale()));
}

bool Is360Model(const Models::ClientAssetModel& asset) {
    return EqualsIgnoringCase(asset.Asset->Type, AssetTypeConstants::Type_360_Model);
}

void AddIKView(SceneObject& model, const Models::ClientAssetModel& asset) {
    if (EqualsIgnoringCase(asset.Asset->Type, AssetTypeConstants::Type_Rigged_Model) ||
        std::ranges::count(RiggedAssetNames, asset.Asset->Name) > 0) {
        // Calling this again for the same model leaves it with a single IKView.
        model.GetOrAdd<IKView>();
    }
}

void ResetCamera(const Ref<SmoothOrbitCam>& orbitCam, const Camera3DModelSettings& settings, CameraReset reset) {
    if (!orbitCam) return;
    // The lambda copies `settings` and `reset`, as the caller's may be gone by the end of the
    // frame.
    Defer(orbitCam.Get(), EndOfFrame{}, [=] {
        ResetJoints(*orbitCam);
        orbitCam->SetEnabled(true);
        orbitCam->xSpeed = orbitCam->ySpeed = settings.RotationSpeed();
        if (!orbitCam->target) return;

        SetStartPose(*orbitCam, settings.Distance, reset.selfTarget);
        orbitCam->ResetMainValues();
        const bool isUprightTablet = DeviceInfo::IsTablet() && DeviceInfo::IsScreenPortrait();
        // An upright tablet gets the fit even unasked. A camera that is its own target does not,
        // since fitting would move it off the marker.
        if ((reset.autoZoom || isUprightTablet) && !reset.selfTarget) ZoomToFit(*orbitCam);
    });
}

} // namespace VRK::ModelPlacement
