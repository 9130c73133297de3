/*
 * Turns the marked bones of a skinned model into chains that an inverse-kinematics solver bends
 * towards draggable handles. `OnStart` registers the layer's camera and builds the chains, and
 * `OnUpdate` finds the handle under a click and starts its grab. From there the handle's `Dragged`
 * and `Released` events drive the line, the other handles and the colliders. `_chains` ties each
 * handle to its end bone, so that idle handles can be put back on their bones as the pose changes.
 */
#include "viewer/posing/ik_view.h"

#include "core/util/find_component_extension.h"
#include "core/util/mouse_extension.h"
#include "platform/input/input.h"
#include "platform/physics/fabrik_chain.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/random.h"
#include "platform/scene/runtime.h"
#include "platform/templates/templates.h"
#include "platform/ui/events/event_system.h"
#include "viewer/posing/data_model.h"

namespace VRK {

namespace {

constexpr float GrabReach = 32;

// Something must stand before the mark: "Arm_RIG" counts, while "_RIG" alone does not.
bool IsMarked(const SceneObject& bone) {
    const std::size_t mark = bone.Name().rfind("_RIG");
    return mark != std::string::npos && mark > 0;
}

Ref<SceneObject> RootBoneOf(const SceneObject& model) {
    const auto skin = model.FindInChildren<SkinnedMeshRenderer>();
    if (!skin || skin->Bones().empty()) return {};

    Ref<SceneObject> root = skin->Bones().front();
    for (const auto& bone : skin->Bones()) {
        // Climbs whenever another bone contains the present candidate. Hand, arm and shoulder lead
        // to the shoulder in whatever order the skin lists them.
        if (root && bone && root->IsWithin(*bone)) root = bone;
    }
    return root;
}

/// A copy of a template that keeps its own size under `parent`, on that layer.
Ref<SceneObject> Spawn(const std::string& templateName, const Ref<SceneObject>& parent) {
    // Made at the top of the scene and moved afterwards, as a copy made directly under a resized
    // parent would take on its scale.
    const Ref<SceneObject> copy = Instantiate(Service<Templates>().Get(templateName), parent->GetScene().Top());
    copy->SetParent(parent);
    copy->SetLayer(parent->Layer());
    return copy;
}

/// How much the model's container has been resized, as it is in augmented reality.
float ContainerScaleOf(const SceneObject& model) {
    return model.Parent() ? model.Parent()->WorldScale().x : 1;
}

Color RandomHandleColor() {
    // With a ceiling of 0.8, the 0.2 that a handle adds on hovering brings a channel to 1 at most.
    const auto channel = [] { return Random::Range(0.2f, 0.8f); };
    return {channel(), channel(), channel(), 0.2f};
}

} // namespace

VRK_REGISTER_COMPONENT(IKView);

Event<>& IKView::UpdateMeshColliderAction() {
    return IK::DataModel::Get().UpdateMeshColliderAction;
}

void IKView::UpdateMeshCollider() const {
    for (const auto& skin : Object().FindAllInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
        // A mesh collider does not follow the bones, so the present pose is baked into a mesh for
        // it.
        if (const auto collider = skin->Object().Find<MeshCollider>()) collider->SetMesh(skin->Bake());
    }
}

void IKView::OnStart() {
    UpdateMeshColliderAction().Add(this, &IKView::UpdateMeshCollider);
    RegisterCamera();

    _dragLine = Spawn("LineIK", Object())->Get<LineRenderer>();
    _dragLine->SetWidth(_dragLine->Width() * ContainerScaleOf(Object()));
    if (const Ref<SceneObject> rootBone = RootBoneOf(Object())) {
        for (const auto& bone : rootBone->Subtree()) {
            // A marked leaf has no bone to bend. Handles go beside the root bone, so that bones do
            // not carry them along; if the model is itself the root bone, they go directly under
            // it.
            if (IsMarked(*bone) && !bone->Children().empty())
                AddChain(*bone, rootBone == Object() ? rootBone : rootBone->Parent());
        }
    }
    UpdateMeshCollider();
}

void IKView::RegisterCamera() const {
    const auto orbit = FindComponentExtension::GetInSceneOnLayer<SmoothOrbitCam>(Object());
    // Replaces any earlier entry for the layer. Without an orbit camera the references stay empty,
    // which the users of the view check for.
    IK::DataModel::Get().Views[Object().Layer()] = {
        .MainCamera = orbit ? orbit->GetMyCamera() : nullptr,
        .OrbitCam = orbit,
        .ViewportInput = FindComponentExtension::GetInSceneOnLayer<SmoothOrbitCamViewportInput>(Object()),
    };
}

void IKView::AddChain(const SceneObject& marked, const Ref<SceneObject>& handleParent) {
    Ref<SceneObject> endBone = marked.Children().front();
    int length = 1;
    // `length` counts the links from the marked bone to the end. For A_RIG > B > C, with C a leaf,
    // it starts at B with 1 and stops at C with 2.
    for (; !endBone->Children().empty() && !IsMarked(*endBone); ++length) endBone = endBone->Children().front();

    // A copy, not a reference: a later chain can make the vector reallocate, and the handler below
    // needs its chain for as long as the handle lives.
    const Chain chain = _chains.emplace_back(Chain{Spawn("TargetIK", handleParent)->Get<IK::RelocatorView>(), endBone});
    SceneObject& handle = chain.handle->Object();
    handle.SetLocalScale(handle.LocalScale() * ContainerScaleOf(Object()));
    // Must precede `Prepare`, which records the present place as the one to reset to.
    handle.SetPosition(endBone->Position());
    chain.handle->Prepare(RandomHandleColor());
    chain.handle->Dragged.Add(this, [this, chain] { OnDragged(chain); });
    chain.handle->Released.Add(this, &IKView::OnReleased);
    endBone->GetOrAdd<FabrikChain>()->Initialize(length, handle);
}

void IKView::OnUpdate() {
    const Input& input = Service<Input>();
    if (!input.WasPressed(Key::MouseLeft) || Service<EventSystem>().IsPointerOverUi()) return;

    const Ref<Camera> camera = MouseExtension::GetDepthCameraForMousePosition(Layers::UI);
    if (!camera || !camera->Sees(Object().Layer())) return;

    // A handle is grabbed through the model, so the nearest hit is not enough.
    const Ray ray = camera->ScreenPointToRay(input.MousePosition());
    for (const RaycastHit& hit : Physics::RaycastAll(ray, GrabReach, Layers::MaskOf(Object().Layer()))) {
        if (const auto handle = hit.collider->Object().Find<IK::RelocatorView>()) return handle->OnMouseDownIK();
    }
}

void IKView::OnDragged(const Chain& dragged) const {
    _dragLine->Object().SetActive(true);
    _dragLine->SetPoints({dragged.handle->Object().Position(), dragged.endBone->Position()});
    UpdateIKPosition(dragged.handle);
}

void IKView::OnReleased() const {
    _dragLine->Object().SetActive(false);
    // An empty reference matches no handle, so the released one also returns to its bone, even if
    // it was pulled farther than the chain reaches. The colliders wait for this moment too, rather
    // than being baked at each step of the drag.
    UpdateIKPosition({});
    UpdateMeshCollider();
}

void IKView::UpdateIKPosition(const Ref<IK::RelocatorView>& dragged) const {
    for (const Chain& chain : _chains) {
        // Bending one chain can move the end bones of others; their handles must follow, or they
        // would pull those chains back to the old place.
        if (chain.handle != dragged) chain.handle->Object().SetPosition(chain.endBone->Position());
    }
}

} // namespace VRK
