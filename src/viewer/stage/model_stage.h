#pragma once

#include "platform/di/factory.h"
#include "viewer/fwd.h"
#include "viewer/mediator/viewer_context.h"
#include "viewer/stage/backdrop.h"

namespace VRK {

namespace Views {

/// One asset on one render layer: its model, its 3D labels, their parts, its background and its camera. The labels
/// start hidden; a `LabelList` shows them.
class ModelStage : public Owner {
public:
    using LabelFactory = ViewFactory<LabelData, std::string, Color>;

    struct Place {
        /// Takes the model and its rotation. Its layer is the stage's.
        Ref<SceneObject> container;
        /// The container, or an object in it.
        Ref<SceneObject> labelGroup;
        /// These two may be missing.
        Ref<SmoothOrbitCam> orbitCam;
        Ref<Backdrop> backdrop;
    };

    struct Part {
        /// The label's name in the fallback culture, and the name of the object in the model.
        std::string name;
        Server::Assetlabel record;
        Ref<LabelData> label;
        /// Empty when the model has no such object.
        Ref<ObjectHighlighter> highlighter;
    };

    ModelStage(ViewerContext& viewer, LabelFactory& labels, Place place);

    /// Takes the place of what was shown. A label that has no name, or repeats one, is reported and left out; one
    /// without a part is reported and shown.
    void Show(int assetId, const SceneObject& modelTemplate);
    /// Renames the labels of the PC, points their description buttons at that culture, and switches the model's own
    /// texts.
    void SetLanguage(const std::string& culture) const;
    /// At the end of the frame. A panorama is never zoomed to fit.
    void ResetCamera(bool autoZoom) const;

    int AssetId() const { return _assetId; }
    int Layer() const { return _place.container->Layer(); }
    const Ref<SceneObject>& Container() const { return _place.container; }
    const Ref<SceneObject>& Model() const { return _model; }
    /// In the server's order.
    const std::vector<Part>& Parts() const { return _parts; }
    /// Null when there is none of that name.
    const Part* FindPart(std::string_view name) const;

private:
    void Clear();
    void CreateLabel(const Server::Assetlabel& record);
    /// For a model that was made in other units, and would swallow the camera.
    void ShrinkIntoView() const;
    void AddHighlighter(Part& part) const;
    void LoadBackground();

    ViewerContext& _viewer;
    const LabelFactory& _labels;
    const Place _place;
    /// The camera's own, which a panorama replaces.
    Ref<SceneObject> _cameraTarget;
    float _cameraDistanceMin = 0;

    int _assetId = -1;
    Ref<SceneObject> _model;
    std::vector<Part> _parts;
};

/// The scene's own container and camera, as its screen has found them.
ModelStage::Place MainPlace(const ContentViewBase& screen);

} // namespace Views

} // namespace VRK
