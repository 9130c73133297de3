/*
 * Turns a puzzle part into something that can wait in a tile, be dragged, and come to rest at its
 * place in the model. The view records the part's pose at construction, and the later moves are
 * worked out from that record, so it has to be made while the part still stands at its place.
 * Loading weighs sampled triangles to find a best direction, and a zero direction means that this
 * has not finished, so the tile shows its loading state until the loader calls the tile move
 * again. The controller and the handler share the placed flag: setting it ends the snapping test
 * and blocks the hint, and a reset opens both again. A hint flight reports its answer through the
 * hooks only on landing.
 */
#include "modules/puzzle/part.h"

#include "modules/framework/utilities/utilities.h"
#include "modules/puzzle/hooks.h"
#include "modules/puzzle/scroll_parts.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/component_type.h"
#include "platform/ui/layout/layout_queue.h"

namespace VRK::Puzzle {

VRK_REGISTER_COMPONENT(ModelPuzzlePartHandler);

namespace Data = Constants::Data;

// The best side

std::pair<int, int> DirectionCalculationInner::Sampling(std::size_t length) {
    // The step is a multiple of three, so that sampling starts at the first index of a triangle.
    // It grows with the count, which keeps the number of weighed triangles roughly level for large
    // meshes: a count below StepDivisor gives a step of 3, and one of twice StepDivisor gives 9.
    const int count = static_cast<int>(std::ceil(static_cast<float>(length) * Data::SampledShare));
    return {count, 3 * (count / Data::StepDivisor + 1)};
}

float DirectionCalculationInner::VisibleArea(Vector3 w1, Vector3 w2, Vector3 w3) {
    const Vector2 a(w1);
    const Vector2 b(w2);
    const Vector2 c(w3);
    const Vector2 ab = b - a;
    const Vector2 ac = c - a;
    // Twice the signed area of the triangle on the x-y plane. The corners (0,0), (0,1), (1,0) give
    // -1 and go on to an area of 0.5; the same corners in the opposite order give +1 and count as
    // nothing.
    const float cross = ab.x * ac.y - ab.y * ac.x;
    // Clockwise, seen with x to the right and y up, is the front for a viewer looking along +z.
    if (cross >= 0 || -cross <= 0.00001f) return 0;
    const float sideA = glm::distance(a, b);
    const float sideB = glm::distance(b, c);
    const float sideC = glm::distance(c, a);
    const float s = (sideA + sideB + sideC) / 2;
    // Heron's formula. For a very thin triangle rounding can push the product just below zero, and
    // the clamp keeps the root from giving NaN, which would spoil the whole sum of that side.
    return std::sqrt(std::max(0.0f, s * (s - sideA) * (s - sideB) * (s - sideC)));
}

Routine DirectionCalculationInner::LoadData(std::shared_ptr<const Mesh> mesh, Ref<SceneObject> part) {
    // Static empty lists let both branches below yield references instead of copies, and they
    // outlive the pauses of the routine. The mesh itself is held by value for the same reason.
    static const std::vector<std::uint32_t> noIndices;
    static const std::vector<Vector3> noPositions;
    const auto& indices = mesh ? mesh->Data().indices : noIndices;
    const auto& positions = mesh ? mesh->Data().positions : noPositions;
    const auto [count, step] = Sampling(indices.size());
    const int perFrame = Data::CalculatePerFrame();
    if (!part) co_return;
    const Quaternion rotation = part->Rotation();

    // Each side is weighed in one go, the part turned and given its rotation back before anything is drawn: the
    // weighing is light, and the part waits hidden in a tile that says it is getting ready until it is done.
    std::array<float, Data::Compass90.size()> sums{};
    int counter = 0;
    for (std::size_t side = 0; side < Data::Compass90.size(); ++side) {
        part->SetRotation(LookRotation(Data::Compass90[side], Axis::Up));
        // Position, turn and scale are read once for each side, so that all triangles in one sum
        // are measured in the same pose, even with a pause in between.
        const Vector3 origin = part->Position();
        const Quaternion turn = part->Rotation();
        const Vector3 scale = part->WorldScale();
        // The second condition keeps the last sampled triangle complete when the count ends near
        // the end of the list.
        for (int i = 0; i < count && i + 2 < static_cast<int>(indices.size()); i += step) {
            std::array<Vector3, 3> world;
            bool isInRange = true;
            for (int corner = 0; corner < 3; ++corner) {
                const std::uint32_t index = indices[static_cast<std::size_t>(i) + static_cast<std::size_t>(corner)];
                // A triangle with an index outside the positions is left out as a whole, but still
                // counts towards the frame's budget.
                if (index >= positions.size()) {
                    isInRange = false;
                    break;
                }
                world[static_cast<std::size_t>(corner)] = origin + turn * (positions[index] * scale);
            }
            if (isInRange) sums[side] += VisibleArea(world[0], world[1], world[2]);
            // The budget runs on across sides. With a budget of 10 the routine pauses after the
            // 11th triangle. The part gets its own rotation back before the pause, since a frame
            // may be drawn meanwhile, and it has to be checked afterwards because it can be
            // destroyed during the wait.
            if (++counter > perFrame) {
                counter = 0;
                part->SetRotation(rotation);
                co_await EndOfFrame{};
                if (!part) co_return;
                part->SetRotation(LookRotation(Data::Compass90[side], Axis::Up));
            }
        }
    }
    part->SetRotation(rotation);

    // Starting from the lowest float lets even a sum of zero win, so a part without a mesh still
    // gets a direction, the first one. On a tie the earlier side stays, because the comparison is
    // strict.
    float best = std::numeric_limits<float>::lowest();
    for (std::size_t side = 0; side < sums.size(); ++side) {
        if (sums[side] > best) {
            best = sums[side];
            BestDirection = Data::Compass90[side];
        }
    }
}

// The view

ModelPuzzlePartView::ModelPuzzlePartView(const Ref<SceneObject>& part)
    : ModelPartViewBase(part),
      DefaultPosition(part->Position()),
      DefaultLocalPosition(part->LocalPosition()),
      DefaultLocalScale(part->LocalScale()),
      DefaultRotation(part->Rotation()),
      DefaultParent(part->Parent()) {
    std::optional<Bounds> bounds;
    for (const Ref<Renderer>& renderer : RendererArray) {
        if (!renderer) continue;
        const Bounds each = renderer->WorldBounds();
        bounds ? bounds->Encapsulate(each) : void(bounds = each);
    }
    // Without a renderer there is nothing to measure, and the pivot stands in for the middle.
    DefaultMiddle = bounds ? bounds->Center() : DefaultPosition;
}

void ModelPuzzlePartView::RestoreDefaultPose() const {
    if (!Object) return;
    // The parent comes first, because the recorded local scale only holds under it. Rotation and
    // position are world values.
    Object->SetParent(DefaultParent, Keep::WorldPose);
    Object->SetRotation(DefaultRotation);
    Object->SetLocalScale(DefaultLocalScale);
    Object->SetPosition(DefaultPosition);
}

// The snapping test

void ModelPuzzlePartHandler::Initialize(PartRef data, std::shared_ptr<ModelPuzzlePartView> view,
                                        std::shared_ptr<GameElements::ModelSilhouettePartController> silhouette) {
    Data = std::move(data);
    View = std::move(view);
    SilhouetteController = std::move(silhouette);
    // The component may have been on the object already, so flags from earlier use are cleared.
    Reset();
}

void ModelPuzzlePartHandler::OnUpdate() {
    if (!View || PuttedDefaultModel || !Service<Input>().IsHeld(Key::MouseLeft)) return;
    if (!View->DefaultParent || !View->DefaultParent->IsActiveInTree()) return;
    // Pivots are compared, which works because a dragged part has its default rotation and scale:
    // its pivot is then as far from its place as its middle is. A distance of exactly SnapDistance
    // still counts.
    Snapping = glm::distance(View->DefaultPosition, Object().Position()) <= Data::SnapDistance;
    if (SilhouetteController) {
        SilhouetteController->SetSilhouette(Snapping ? GameElements::SilhouetteTypes::Correct
                                                     : GameElements::SilhouetteTypes::Normal);
    }
}

// The part

Module::Core::EventAction<bool>& ModelPuzzlePartController::SetButtonPlacePartInteractableAction() {
    return Service<Hooks>().SetButtonPlacePartInteractable;
}

ModelPuzzlePartController::ModelPuzzlePartController(const Ref<SceneObject>& part, PartRef data,
                                                     std::string stencilShader, bool withHandler)
    : ModelPartControllerBase(std::make_shared<ModelPuzzlePartView>(part)),
      Data(std::move(data)),
      _partView(std::static_pointer_cast<ModelPuzzlePartView>(_view)),
      _stencilShader(std::move(stencilShader)),
      _flightOwner(std::make_unique<Owner>()) {
    SetVisible(false);
    SetShader(nullptr);
    // Without a handler IsPlaced stays false and resets do nothing.
    if (withHandler) {
        _handler = part->GetOrAdd<ModelPuzzlePartHandler>();
        _handler->Initialize(Data, _partView,
                             GameElements::ModelManager::Instance().Silhouette.SharePartController(Data.get()));
    }
}

void ModelPuzzlePartController::SetVisible(bool isVisible) {
    IsActive = isVisible;
    RefreshVisible();
}

void ModelPuzzlePartController::SetShader(const std::string* shader) {
    std::size_t index = 0;
    for (const Ref<Renderer>& renderer : _partView->RendererArray) {
        if (!renderer) continue;
        for (const auto& material : renderer->OwnMaterials()) {
            // The index counts through the materials of all renderers and must match the order of
            // DefaultMaterialShaderArray. It advances for an empty slot too: if the second of
            // three materials is missing, the third still takes entry 2.
            const std::size_t own = index++;
            if (!material) continue;
            const auto texture = material->GetTexture();
            const bool hasColor = material->Has("_Color");
            const Color color = hasColor ? material->GetColor() : Color::White;
            const std::string& name = shader ? *shader
                                             : (own < _partView->DefaultMaterialShaderArray.size()
                                                    ? _partView->DefaultMaterialShaderArray[own]
                                                    : material->ShaderName());
            // An empty name leaves the material alone, as does a shader that it already has.
            // Texture and colour were read above, before the switch, so that they can be written
            // back after it.
            if (name.empty() || name == material->ShaderName()) continue;
            material->SetShader(name);
            if (texture) material->Set("_MainTex", texture);
            if (hasColor) material->Set("_Color", color);
        }
    }
}

void ModelPuzzlePartController::SetLayer(int layer) const {
    if (!_partView->Object) return;
    for (const Ref<SceneObject>& each : _partView->Object->Subtree()) each->SetLayer(layer);
}

Bounds ModelPuzzlePartController::MeshBounds() const {
    // Only the first mesh counts here, in its own unscaled space. That is enough for a first fit,
    // which the world bounds then correct.
    for (const Ref<MeshRenderer>& filter : _partView->MeshFilterArray) {
        if (filter && filter->GetMesh()) return filter->GetMesh()->GetBounds();
    }
    return {};
}

std::optional<Bounds> ModelPuzzlePartController::WorldBounds() const {
    std::optional<Bounds> bounds;
    for (const Ref<Renderer>& renderer : _partView->RendererArray) {
        if (!renderer) continue;
        const Bounds each = renderer->WorldBounds();
        if (bounds) {
            bounds->Encapsulate(each);
        } else {
            bounds = each;
        }
    }
    return bounds;
}

void ModelPuzzlePartController::ResetHandler() const {
    if (_handler) _handler->Reset();
}

Routine ModelPuzzlePartController::LoadData() {
    std::shared_ptr<const Mesh> mesh;
    for (const Ref<MeshRenderer>& filter : _partView->MeshFilterArray) {
        if (filter && filter->GetMesh()) {
            mesh = filter->GetMesh();
            break;
        }
    }
    // The direction is judged by the first mesh alone. Once it is known, the move below goes past
    // its loading branch and fits the part into the tile.
    co_await _direction.LoadData(mesh, _partView->Object);
    // A part that is shown already, dragged or placed is left where it is.
    if (_partView->Object && !_partView->Object->IsActiveSelf()) MoveToScrollItemAndRecalculatePart();
}

bool ModelPuzzlePartController::IsInItsTile() const {
    const Ref<ComponentScrollItemView> tile = _scrollItemView;
    return tile && tile->PartContent && _partView->Object && _partView->Object->IsWithin(tile->PartContent->Object());
}

void ModelPuzzlePartController::ConnectScrollItem(const Ref<ComponentScrollItemView>& tile, bool isWired) {
    _scrollItemView = tile;
    // An unwired tile is only remembered: its button does nothing for this part, and the part
    // keeps reporting as in a single puzzle.
    if (!isWired || !tile) return;
    ComponentScrollItemView* own = tile.Get();
    // Held by the tile, so that a tile that is gone leaves nothing behind on the class-wide hook.
    SetButtonPlacePartInteractableAction().AddListener(
        own, [own](bool isInteractable) { own->ButtonPlacePart.SetInteractable(isInteractable); });
    // Read once at wiring, so a later change of the mode does not reach this part. EndFlight
    // relies on the same value to undo what the button did.
    _isMultiPuzzle = Service<Hooks>().IsMultiPuzzle;
    tile->ButtonPlacePart.AddListener(own, [this] {
        if (_isMultiPuzzle) {
            Hooks& hooks = Service<Hooks>();
            // The model is selected before the part flies, and model selection stays off until
            // EndFlight turns it on again.
            hooks.SelectThisModel.Invoke(this);
            hooks.ModelSelectButtonInteractable.Invoke(false);
        }
        PlacePart();
    });
}

void ModelPuzzlePartController::MoveToScrollItemAndRecalculatePart() {
    const Ref<ComponentScrollItemView> tile = _scrollItemView;
    if (!tile || !tile->PartContent || !_partView->Object) return SetVisible(false);
    SceneObject& part = *_partView->Object;

    SetShader(&_stencilShader);
    // Pending layout has to be settled first, as the sizes read below come from the tile's content
    // rectangle.
    Service<LayoutQueue>().Flush();
    part.SetParent(Ref<SceneObject>(&tile->PartContent->Object()), Keep::WorldPose);
    SetLayer(Data::InterfaceLayer);

    // No direction yet: the tile appears in its loading state with the part hidden inside it, and
    // LoadData calls this method again when it is done.
    if (_direction.BestDirection == Vector3{}) {
        CalculateScaleDefault(*tile);
        tile->SetLoadingActive(true);
        tile->SetActive(true);
        SetVisible(false);
        ResetHandler();
        return;
    }

    part.SetLocalPosition({});
    // The same rotation under which this side was weighed, so the part shows what was measured.
    part.SetRotation(LookRotation(_direction.BestDirection, Axis::Up));
    const float largest = std::max(Module::Core::Utilities::Math::Max(MeshBounds().Size()), 1e-6f);
    const Vector2 content = tile->PartContent->LocalRect().Size();
    // The side that the tile does not adapt: a horizontal tile of 300 by 200 takes 200, a vertical
    // one 300. CalculateScaleDefault then gives the other side the same length.
    const float side = tile->IsHorizontal() ? content.y : content.x;
    part.SetLocalScale(Vector3(side * Data::TileFill / largest));
    CalculateScaleDefault(*tile);

    // A part made of several meshes is fitted and centred as a whole, by what it shows across the tile.
    if (const auto bounds = WorldBounds()) {
        // Dividing by the content's world scale brings the world bounds into the tile's units. The
        // absolute value and the floor cover mirrored and zero scales.
        const Vector3 contentScale = glm::max(glm::abs(tile->PartContent->Object().WorldScale()), Vector3(1e-6f));
        const Vector3 shown = bounds->Size() / contentScale;
        const float across = std::max(shown.x, shown.y);
        // Corrects the first fit by the ratio of wanted to shown size: where 160 is wanted and 320
        // is shown, the scale is halved. Depth plays no role.
        if (across > 0) part.SetLocalScale(part.LocalScale() * (side * Data::TileFill / across));
    }
    // Wholly in front of the tile, and a little more: the back of a part, and all of a flat one, would otherwise lie in
    // the tile's own plane, where the depth that the tile is drawn with decides by rounding which of the two is seen,
    // and decides it anew whenever the screen's shape changes the tile's place.
    if (const auto bounds = WorldBounds()) {
        // The bounds are taken anew because the scale has just changed. With the pivot at z 0, the
        // centre at 1, a half depth of 2 and a clearance of 0.5, the shift is -3.5 and the part
        // ends up between -4.5 and -0.5.
        const Vector3 p = part.Position();
        const Vector3 centre = bounds->Center();
        const float clearance = Data::TileClearance * std::max(bounds->Size().x, bounds->Size().y);
        part.SetPosition(p + Vector3(p.x - centre.x, p.y - centre.y, p.z - centre.z - bounds->Extents().z - clearance));
    }

    tile->SetLoadingActive(false);
    tile->SetActive(true);
    SetVisible(true);
    // Clears the placed flag as well, so a part that returns to its tile can be dragged or hinted
    // again.
    ResetHandler();
}

void ModelPuzzlePartController::CalculateScaleDefault(ComponentScrollItemView& tile) const {
    if (!tile.PartContent) return;
    const Vector2 content = tile.PartContent->LocalRect().Size();
    if (tile.IsHorizontal()) {
        tile.SetWidthContent(content.y);
    } else {
        tile.SetHeightContent(content.x);
    }
}

void ModelPuzzlePartController::MoveToDropZoneAndRecalculatePart(const Ref<SceneObject>& overlay,
                                                                 Vector3 cameraPosition, Vector3 direction) {
    if (!_partView->Object) return;
    // PlacePart marks the part as placed when its flight starts. Taking it into a drag after that
    // lifts the mark once, so that the handler tests for snapping again.
    if (std::exchange(_isOnAnimationState, false)) ResetHandler();
    SetShader(nullptr);
    SetLayer(Data::ModelLayer);
    // DefaultMiddle is only right for the default pose, so the pose has to be restored before the
    // shift below.
    _partView->RestoreDefaultPose();

    // The middle of the part goes onto the ray, as far from the camera as it is at its place.
    SceneObject& part = *_partView->Object;
    const Vector3 middle = _partView->DefaultMiddle;
    const float distance = glm::distance(middle, cameraPosition);
    // With the camera at the origin, the middle at (0,0,10) and a direction of (3,0,4), the middle
    // goes to (6,0,8), and the pivot moves by the same (6,0,-2). The overlay becomes the parent
    // afterwards, keeping that pose.
    part.SetPosition(part.Position() + (cameraPosition + Normalized(direction) * distance - middle));
    if (overlay) part.SetParent(overlay, Keep::WorldPose);
}

void ModelPuzzlePartController::MoveToDefaultModel() {
    SetShader(nullptr);
    SetLayer(Data::ModelLayer);
    _partView->RestoreDefaultPose();
    // The local position has the last word, so the part sits right in its parent even if the model
    // has moved since the part was made.
    if (_partView->Object) _partView->Object->SetLocalPosition(_partView->DefaultLocalPosition);
    if (_handler) _handler->PutDefaultModel();
}

void ModelPuzzlePartController::PlacePart() {
    const Ref<ComponentScrollItemView> tile = _scrollItemView;
    // The placed flag is set as soon as a flight starts, so a second call during the flight ends
    // here.
    if (!_partView->Object || IsPlaced()) return;
    SceneObject& part = *_partView->Object;
    SetShader(nullptr);
    SetLayer(Data::ModelLayer);

    // The flight starts at the right edge of the view, at two thirds of the way from the camera to the part's place,
    // where the part is as large on the screen as at its place: kept at its size in the tile, which is one of the
    // interface, it would fill the view.
    part.SetParent(_partView->DefaultParent, Keep::WorldPose);
    // Set at once, since the flight animates only scale and position, and the offset from pivot to
    // middle used below holds only in this rotation.
    part.SetRotation(_partView->DefaultRotation);
    if (const Ref<Camera> camera = Camera::Main()) {
        const Vector2 screen(Service<Screen>().Size());
        const Ray ray = camera->ScreenPointToRay({screen.x, screen.y * 0.5f});
        const Vector3 eye = camera->Object().Position();
        // Its middle, as seen from the camera, a third nearer than at its place, and the part a third smaller.
        constexpr float Nearer = 1 / 1.5f;
        const Vector3 middle = eye + Normalized(ray.direction) * glm::distance(eye, _partView->DefaultMiddle) * Nearer;
        part.SetLocalScale(_partView->DefaultLocalScale * Nearer);
        // The offset from pivot to middle shrinks with the part. If the middle lies 3 above the
        // pivot at full size, the pivot goes 2 below the middle here.
        part.SetPosition(middle - (_partView->DefaultMiddle - _partView->DefaultPosition) * Nearer);
    } else {
        part.SetLocalScale(_partView->DefaultLocalScale);
    }

    const float seconds = Data::PlaceFlight.Seconds();
    TweenScale(_partView->Object, _partView->DefaultLocalScale, seconds);
    // Both tweens last equally long, and the end of this one alone closes the flight. The tile is
    // captured because it is only hidden now and destroyed on landing.
    TweenPosition(_partView->Object, _partView->DefaultPosition, seconds).OnComplete(_flightOwner.get(), [this, tile] {
        EndFlight();
        if (tile) tile->Object().Destroy();
    });
    _isOnAnimationState = true;
    if (_handler) _handler->PutDefaultModel();
    SetVisible(true);

    if (tile) tile->SetActive(false);
    // Turns off the hint buttons of all wired tiles until EndFlight, so that another hint cannot
    // start during the flight.
    SetButtonPlacePartInteractableAction().Invoke(false);
}

void ModelPuzzlePartController::EndFlight() {
    SetButtonPlacePartInteractableAction().Invoke(true);
    Hooks& hooks = Service<Hooks>();
    // Only the multi-puzzle path turned model selection off, so only this branch turns it back on.
    if (_isMultiPuzzle) {
        hooks.ModelSelectButtonInteractable.Invoke(true);
        hooks.MultiProgressCorrectAnswer.Invoke(Data);
    } else {
        hooks.SingleProgressCorrectAnswer.Invoke(Data);
    }
}

} // namespace VRK::Puzzle
