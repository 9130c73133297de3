#pragma once

#include "modules/puzzle/models.h"
#include "platform/render/mesh.h"
#include "platform/tween/tween.h"

/// A part of a puzzle copy. It waits hidden until the side from which it shows the most is known, then sits small in
/// its tile, follows the pointer while it is dragged, and stays at its place once it is put there.
namespace VRK::Puzzle {

/// From which of six sides a part shows the most of itself: a hundred or so of its triangles are weighed from each.
class DirectionCalculationInner {
public:
    /// Zero until found.
    Vector3 BestDirection;

    /// Weighs a sample of the mesh's triangles as the part would show them turned to each side.
    Routine LoadData(std::shared_ptr<const Mesh> mesh, Ref<SceneObject> part);

    /// What a triangle shows of its front to a viewer looking along +z, on the x-y plane.
    static float VisibleArea(Vector3 w1, Vector3 w2, Vector3 w3);
    /// The index count that is sampled, and the step between sampled triangles, for an index list of `length`.
    static std::pair<int, int> Sampling(std::size_t length);
};

/// The part's object and where it belongs, as found when the part was made.
class ModelPuzzlePartView final : public Model::ModelPartViewBase {
public:
    explicit ModelPuzzlePartView(const Ref<SceneObject>& part);

    Vector3 DefaultPosition;
    Vector3 DefaultLocalPosition;
    Vector3 DefaultLocalScale;
    Quaternion DefaultRotation;
    Ref<SceneObject> DefaultParent;
    /// The middle of its meshes at its place.
    Vector3 DefaultMiddle;

    /// Back at its place in the model, as a child of its parent there.
    void RestoreDefaultPose() const;
};

/// Watches a part while the pointer is held: whether it is near enough its place to stay there, shown on its ghost.
class ModelPuzzlePartHandler final : public Component {
public:
    void Initialize(PartRef data, std::shared_ptr<ModelPuzzlePartView> view,
                    std::shared_ptr<GameElements::ModelSilhouettePartController> silhouette);
    void PutDefaultModel() { PuttedDefaultModel = true; }
    void Reset() { Snapping = PuttedDefaultModel = false; }

    PartRef Data;
    std::shared_ptr<ModelPuzzlePartView> View;
    std::shared_ptr<GameElements::ModelSilhouettePartController> SilhouetteController;
    /// As of the last frame in which the pointer was held.
    bool Snapping = false;
    bool PuttedDefaultModel = false;

private:
    void OnUpdate() override;

    VRK_COMPONENT(ModelPuzzlePartHandler, Component)
};

class ModelPuzzlePartController final : public Model::ModelPartControllerBase, public ILoadData {
public:
    /// Hooks that every connected tile adds to and that last the whole run; each handler is dropped with its tile.
    static Module::Core::EventAction<bool>& SetButtonPlacePartInteractableAction();

    /// Hidden, with its own shaders; a part without handler is an object of the model that the puzzle does not ask.
    ModelPuzzlePartController(const Ref<SceneObject>& part, PartRef data, std::string stencilShader, bool withHandler);

    const PartRef Data;
    const ModelPuzzlePartView& PartView() const { return *_partView; }
    Ref<ModelPuzzlePartHandler> Handler() const { return _handler; }
    const DirectionCalculationInner& DirectionCalculation() const { return _direction; }
    Ref<ComponentScrollItemView> ScrollItem() const { return _scrollItemView; }
    bool IsPlaced() const { return _handler && _handler->PuttedDefaultModel; }
    /// Whether it hangs in its tile; not while it is dragged, nor once it is placed.
    bool IsInItsTile() const;

    void SetVisible(bool isVisible);
    /// Every material gets that shader, or its own one back, keeping its texture and colour.
    void SetShader(const std::string* shader);
    /// On the part and everything below it.
    void SetLayer(int layer) const;

    std::vector<ILoadData*> GetLoadDataArray() override { return {this}; }
    Routine LoadData() override;

    /// Makes the tile the part's own; with `isWired` its hint button places the part.
    void ConnectScrollItem(const Ref<ComponentScrollItemView>& tile, bool isWired);
    /// The hint: a flight home, after which the tile goes.
    void PlacePart();
    /// Exactly at its place, for good.
    void MoveToDefaultModel();
    /// On the pointer's ray, as far from the camera as its place is, under the drag overlay.
    void MoveToDropZoneAndRecalculatePart(const Ref<SceneObject>& overlay, Vector3 cameraPosition, Vector3 direction);
    /// Small in its tile, turned to its best side; hidden without a tile.
    void MoveToScrollItemAndRecalculatePart();
    void CalculateScaleDefault(ComponentScrollItemView& tile) const;

private:
    Bounds MeshBounds() const;
    /// Of all its meshes together.
    std::optional<Bounds> WorldBounds() const;
    void ResetHandler() const;
    void EndFlight();

    std::shared_ptr<ModelPuzzlePartView> _partView;
    Ref<ModelPuzzlePartHandler> _handler;
    std::string _stencilShader;
    DirectionCalculationInner _direction;
    Ref<ComponentScrollItemView> _scrollItemView;
    /// Holds the flight's end, which goes with the part's controller.
    std::unique_ptr<Owner> _flightOwner;
    bool _isOnAnimationState = false;
    bool _isMultiPuzzle = false;
};

} // namespace VRK::Puzzle
