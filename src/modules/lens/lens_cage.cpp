/*
 * Bends an object by the handles at its corners, keeps a cage around it in step, and drags either
 * in the plane of the screen. A press on a RelocatorView starts a timed loop that moves its object
 * to the pointer and has the MeshDeformerView at or above it recalculate. Recalculate turns the
 * handles into displaced vertices in the ObjectState kept in the data model, passes that state on
 * for the image, the rays and the distance, and writes the meshes last. Init has to come first,
 * since it makes that state, the handles and the meshes.
 */
#include "modules/lens/lens_helpers.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "platform/templates/templates.h"

namespace VRK::Lens {

VRK_REGISTER_COMPONENT_NAMED(MeshDeformerView, "Lens.MeshDeformerView");
VRK_REGISTER_COMPONENT_NAMED(RelocatorView, "Lens.RelocatorView");

// The object

void MeshDeformerView::Init() {
    DataModel& data = Data();
    _outline = Object().Find<Outline>();
    const auto renderer = Object().Find<MeshRenderer>();
    // Leaving here sets neither the mesh nor a state entry, and Recalculate does nothing when
    // either is missing.
    if (!renderer || !renderer->GetMesh()) return;
    _deformingMesh = renderer->OwnMesh();
    ObjectState& state = data.Objects[&Object()];
    // The key is the object's address, so an entry may already exist; it is emptied before it is
    // filled.
    state = {};
    // The original vertices stay as the rest shape. Each recalculation starts from them and not
    // from the last result, so rounding does not build up over a long drag.
    state.OriginalVertices = _deformingMesh->Data().positions;
    state.DisplacedVertices = state.OriginalVertices;
    state.DisplacedMirrorVertices = state.OriginalVertices;
    MirrorController::CreateMirrorObject(*this);
    VertexsController::CreateVertexs(Ref<SceneObject>(&Object()), state);
    BoundingBoxController::CreateBoundingBox(Ref<SceneObject>(&Object()), state);
    RaysController::RemoveAllLine();
    RaysController::CreateRays(Ref<SceneObject>(&Object()), state);
    DistanceController::CreateDistanceText(Ref<SceneObject>(&Object()), state);
    // MirrorModel can only be read once CreateMirrorObject has run. Without one, Recalculate skips
    // the image's mesh.
    if (state.MirrorModel) {
        if (const auto mirror = state.MirrorModel->Find<MeshRenderer>()) _deformingMeshMirror = mirror->GetMesh();
    }
}

void MeshDeformerView::Recalculate() {
    ObjectState* state = Data().Find(Object());
    if (!state || !_deformingMesh) return;
    // The old bounds, which the mesh keeps: the handles stretch the shape between them.
    const Bounds bounds = _deformingMesh->GetBounds();
    for (std::size_t i = 0; i < state->DisplacedVertices.size(); ++i)
        VertexsController::UpdateVertex(i, bounds, *state, true);
    // The cage is placed within its own bounds, not the object's, so its template may have another
    // size.
    if (state->BoundingBox) {
        const Bounds box = state->BoundingBox->GetBounds();
        for (std::size_t i = 0; i < state->BoundingBoxDisplacedVertices.size(); ++i) {
            VertexsController::UpdateVertex(i, box, *state, false);
        }
    }
    // This has to come before the meshes are written below, because DisplacedMirrorVertices is
    // copied from the state there.
    MirrorController::UpdateMirrorVertices(Object(), *state);
    RaysController::UpdateRays(Object(), *state);
    DistanceController::UpdateDistance(Object(), *state);

    _deformingMesh->Edit().positions = state->DisplacedVertices;
    if (_deformingMeshMirror) _deformingMeshMirror->Edit().positions = state->DisplacedMirrorVertices;
    if (state->BoundingBox) state->BoundingBox->Edit().positions = state->BoundingBoxDisplacedVertices;
}

void MeshDeformerView::OnMouseDown() {
    _isPressed = !UIController::IsPointerOverUIObject();
    if (_isPressed) SelectedController::SetClick();
}

void MeshDeformerView::OnMouseUp() {
    // The press is forgotten even when the release comes too late to be a tap, so it cannot count
    // for a later release.
    if (!std::exchange(_isPressed, false) || !Data().IsClick) return;
    if (!CameraController::CompareTarget(Object())) OutlineController::ShowOutline(_outline);
}

// Dragging

void RelocatorView::OnCreated() {
    _meshDeformerView = Object().FindInParents<MeshDeformerView>();
}

// The pointer has no depth of its own. Callers pass the depth of the dragged object, which keeps
// the drag in a plane parallel to the screen.
Vector3 RelocatorView::PointerAtDepth(float depth) const {
    const Ref<Camera>& camera = Data().MainCamera;
    if (!camera) return Object().Position();
    const Vector2 pointer = ColliderPointer::Current().position;
    return camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
}

void RelocatorView::OnMouseDown() {
    if (UIController::IsPointerOverUIObject() || !Data().MainCamera) return;
    // The camera is stopped for the length of the drag, or the same movement could turn it too;
    // OnMouseUp starts it again.
    CameraController::SetEnable(false);
    _isSelected = true;
    const float depth = Data().MainCamera->WorldToScreenPoint(Object().Position()).z;
    // The offset from the object's position to the point grabbed, kept so that the object does not
    // jump to the pointer. Grabbed at x = 2.3 while standing at 2, it keeps 0.3, and a pointer at
    // 3.3 puts it at 3.
    _startPosition = PointerAtDepth(depth) - Object().Position();
    StartRoutine(this, FollowPointer());
}

Routine RelocatorView::FollowPointer() {
    while (_isSelected) {
        co_await Seconds{Step};
        // Asked again after the wait, since the release may have come meanwhile and cleared the
        // offset; a move now would make the object jump.
        if (!_isSelected) break;
        MoveToPointer();
    }
}

void RelocatorView::MoveToPointer() {
    if (!Data().MainCamera) return;
    // Measured anew at each step, because the limit on z below can change the object's depth from
    // the camera.
    const float depth = Data().MainCamera->WorldToScreenPoint(Object().Position()).z;
    Vector3 to = PointerAtDepth(depth) - _startPosition;
    // The object stays before the lens, where the bench's optics are, its back clear of the lens.
    if (const auto deformer = Object().Find<MeshDeformerView>(); deformer && deformer->DeformingMesh()) {
        // With bounds 2 deep and a scale of 1, half the depth is 1, so z stays at 1.3 or more.
        const float halfDepth = deformer->DeformingMesh()->GetBounds().Extents().z * Object().WorldScale().z;
        to.z = std::max(to.z, halfDepth + ClearOfLens);
    }
    Object().SetPosition(to);
    if (!_meshDeformerView) _meshDeformerView = Object().FindInParents<MeshDeformerView>();
    if (_meshDeformerView) _meshDeformerView->Recalculate();
}

void RelocatorView::OnMouseUp() {
    // It ends where it was let go, between two steps too.
    if (_isSelected) MoveToPointer();
    // Only a drag that began here gives the camera back; a release after a refused press leaves it
    // as it is.
    if (_isSelected) CameraController::SetEnable(true);
    _isSelected = false;
    // Cleared after the last move, which still subtracts it.
    _startPosition = {};
}

void RelocatorView::OnMouseEnter() {
    // A colour already kept means the hover colour is showing; reading again would keep that one
    // as the object's own.
    if (UIController::IsPointerOverUIObject() || _color) return;
    // Its colour as it is now: an object's own is set after the template's copy is made.
    const auto renderer = Object().Find<Renderer>();
    if (!renderer || renderer->SharedMaterials().empty() || !renderer->SharedMaterials().front()->Has("_Color")) return;
    _color = renderer->SharedMaterials().front()->GetColor();
    // Black cannot be darkened, so it turns grey. Other colours lose 0.2 in each channel but
    // alpha: (1, 0.8, 0.5) becomes (0.8, 0.6, 0.3).
    const Color hover = *_color == Color::Black ? Color(0.6f, 0.6f, 0.6f, 1) : *_color - Color(0.2f, 0.2f, 0.2f, 0);
    SelectedController::SetColor(Object(), hover);
}

void RelocatorView::OnMouseExit() {
    if (const auto color = std::exchange(_color, std::nullopt)) SelectedController::SetColor(Object(), *color);
}

// The cage

void VertexsController::CreateVertexs(const Ref<SceneObject>& parent, ObjectState& state) {
    const auto renderer = parent->Find<MeshRenderer>();
    if (!renderer || !renderer->GetMesh()) return;
    const Bounds bounds = renderer->GetMesh()->GetBounds();
    const auto box = parent->GetOrAdd<BoxCollider>();
    box->SetCenter(bounds.Center());
    box->SetSize(bounds.Size());
    const Vector3 half = bounds.Size() / 2.0f;
    for (const Corner& corner : Corners) {
        // Handles are placed about the object's origin: for a box of 2 by 4 by 6, a corner whose
        // signs are all 1 stands at (1, 2, 3).
        state.Vertexs[corner.name] = CreateVertex(corner.name, corner.sign * half, parent);
    }
}

Ref<SceneObject> VertexsController::CreateVertex(const std::string& name, Vector3 position,
                                                 const Ref<SceneObject>& parent) {
    const auto vertex = Instantiate(Service<Templates>().Get(Data().VertexTemplate), parent);
    // A local position, so the handle goes along when its parent is moved.
    vertex->SetLocalPosition(position);
    vertex->SetName(name);
    vertex->SetActive(true);
    return vertex;
}

// Four blends along x give points on the edges, two along y join them, and one along z finishes.
// At (0.5, 0.5, 0.5) each handle weighs an eighth, so pulling one by 0.8 moves the middle by 0.1.
Vector3 VertexsController::Trilinear(const ObjectState& state, Vector3 uvw) {
    const auto at = [&](const char* name) { return HandleAt(state, name); };
    const float u = uvw.x, v = uvw.y, w = uvw.z;
    const Vector3 frontBottom = Lerp(at("bottomFrontLeft"), at("bottomFrontRight"), u);
    const Vector3 frontTop = Lerp(at("topFrontLeft"), at("topFrontRight"), u);
    const Vector3 backBottom = Lerp(at("bottomBackLeft"), at("bottomBackRight"), u);
    const Vector3 backTop = Lerp(at("topBackLeft"), at("topBackRight"), u);
    return Lerp(Lerp(frontBottom, frontTop, v), Lerp(backBottom, backTop, v), w);
}

// Turns a rest vertex into its share of the way through the bounds on each axis, then finds the
// same share between the handles. With x from -1 to 1, a vertex at 0.5 has u = 0.75. Source and
// target must be equally long, as i indexes both.
void VertexsController::UpdateVertex(std::size_t i, const Bounds& bounds, ObjectState& state, bool isVertexs) {
    const auto& source = isVertexs ? state.OriginalVertices : state.BoundingBoxOriginalVertices;
    auto& target = isVertexs ? state.DisplacedVertices : state.BoundingBoxDisplacedVertices;
    // The cage is drawn a tenth larger than the handles' box, so its faces do not coincide with
    // the shape's.
    const float factor = isVertexs ? 1.0f : 1.1f;
    const Vector3 p = source[i];
    const Vector3 uvw{InverseLerpClamped(bounds.min.x, bounds.max.x, p.x),
                      InverseLerpClamped(bounds.min.y, bounds.max.y, p.y),
                      InverseLerpClamped(bounds.min.z, bounds.max.z, p.z)};
    target[i] = Trilinear(state, uvw) * factor;
}

void BoundingBoxController::CreateBoundingBox(const Ref<SceneObject>& parent, ObjectState& state) {
    const SceneObject& box = Service<Templates>().Get(Data().BoundingBoxTemplate);
    const auto copy = Instantiate(box, parent);
    copy->SetName(box.Name());
    // The cage's vertices come from the same handles as the object's, so both need one origin and
    // one scale.
    copy->SetPosition(parent->Position());
    copy->SetLocalScale(Vector3(1));
    const auto renderer = copy->Find<MeshRenderer>();
    // Without a mesh BoundingBox stays null, and Recalculate leaves the cage out.
    if (!renderer || !renderer->GetMesh()) return;
    state.BoundingBox = renderer->OwnMesh();
    state.BoundingBoxOriginalVertices = state.BoundingBox->Data().positions;
    state.BoundingBoxDisplacedVertices = state.BoundingBoxOriginalVertices;
}

} // namespace VRK::Lens
