/*
 * Builds one asset in a container and ties its labels to the model's parts by name. Show first
 * removes what the last call built, then makes the labels, the model, the fit, the layer, the
 * highlighters and the background, with later steps relying on objects from earlier ones. Labels
 * and the fit use world coordinates, so the container has to stand unturned at the origin at that
 * moment. The background may arrive later, and is matched to the stage by its asset id.
 */
#include "viewer/stage/model_stage.h"

#include <fmt/format.h>

#include "core/util/scene_object_extension.h"
#include "platform/scene/runtime.h"
#include "platform/templates/templates.h"
#include "viewer/highlighting/object_highlighter.h"
#include "viewer/labels/label_data_mobile.h"
#include "viewer/requests/request_signals.h"
#include "viewer/screen/content_view_base.h"
#include "viewer/stage/model_placement.h"

namespace VRK::Views {

namespace {

/// The cultures in which a model may carry texts of its own.
constexpr std::array ModelTextCultures{"en-US", "nb-NO"};
/// The longest side of a model that fills the view from the usual distance.
constexpr float FittingSize = 6;

Vector3 ToVector(const Server::Position& position) {
    return {position.x, position.y, position.z};
}

} // namespace

ModelStage::ModelStage(ViewerContext& viewer, LabelFactory& labels, Place place)
    : _viewer(viewer), _labels(labels), _place(std::move(place)) {
    // Without an orbit camera there is nothing to remember, and Clear skips the restoring as well.
    // Otherwise the values are read before this stage has shown a model, while they are still the
    // camera's own.
    if (!_place.orbitCam) return;
    _cameraTarget = _place.orbitCam->target;
    _cameraDistanceMin = _place.orbitCam->distanceMin;
}

void ModelStage::Show(int assetId, const SceneObject& modelTemplate) {
    Clear();
    _assetId = assetId;
    const auto asset = _viewer.content.GetAssetById(assetId);

    // The labels come first, so that they turn with the container when that takes the model's rotation.
    if (const auto file = asset->File()) {
        for (const Server::Assetlabel& record : file->assetLabel) CreateLabel(record);
    }
    _model = ModelPlacement::CreateModel(modelTemplate, Load3DModelContainer::ModelName, _place.container);
    // A panorama is meant to surround the camera, so its size is left alone. The fit moves the
    // labels along with the model, and so needs both to exist.
    if (!ModelPlacement::Is360Model(*asset)) ShrinkIntoView();
    TransformExtension::SetLayer(*_place.container, Layer());
    for (Part& part : _parts) AddHighlighter(part);
    ModelPlacement::AddIKView(*_model, *asset);
    LoadBackground();
}

void ModelStage::SetLanguage(const std::string& culture) const {
    for (const Part& part : _parts) {
        if (part.label.As<LabelDataMobile>()) continue;
        part.label->SetText(_viewer.texts.GetAllTranslationsForItem(part.record.labelLocal, culture));
        _viewer.descriptions.SetLabelDescriptionButton(part.label, culture);
    }

    const Ref<SceneObject> texts = _model ? _model->FindChild("Texts") : nullptr;
    if (!texts) return;
    for (const char* name : ModelTextCultures) {
        // A culture outside the list, such as "de-DE", switches both groups off.
        if (const auto group = texts->FindChild(name)) group->SetActive(culture == name);
    }
}

void ModelStage::ResetCamera(bool autoZoom) const {
    const auto asset = _viewer.content.GetAssetById(_assetId);
    ModelPlacement::ResetCamera(_place.orbitCam, _viewer.cameraSettings,
                                {.autoZoom = autoZoom, .selfTarget = asset && ModelPlacement::Is360Model(*asset)});
}

const ModelStage::Part* ModelStage::FindPart(std::string_view name) const {
    // The result points into `_parts`, so it does not outlive the next Show, which empties and
    // refills that vector.
    const auto found = std::ranges::find(_parts, name, &Part::name);
    return found == _parts.end() ? nullptr : &*found;
}

void ModelStage::Clear() {
    // Done before the early return, so the camera gets its own target and nearest distance back
    // even when there is no model to remove.
    if (_place.orbitCam) {
        _place.orbitCam->SetTarget(_cameraTarget);
        _place.orbitCam->distanceMin = _cameraDistanceMin;
    }
    if (!_model) return;

    // At once, so that nothing that looks a part up by its name can find the old one.
    for (const Part& part : std::exchange(_parts, {})) part.label->Object().DestroyImmediately();
    _model->DestroyImmediately();
    // The last model's rotation was handed to the container. Left in place, it would already turn
    // the container when the next labels are put at their world positions.
    _place.container->SetLocalRotation({});
}

void ModelStage::CreateLabel(const Server::Assetlabel& record) {
    const auto report = [&](std::string_view fault) {
        _viewer.notifier.Report(fmt::format("Label {} {}, assetID: {}", record.labelId, fault, _assetId));
    };
    const std::string name = _viewer.texts.PartNameOf(record);
    if (name.empty()) return report("has no name in the fallback culture");
    if (FindPart(name)) return report("repeats the name " + name);
    const std::optional<Color> color = Color::Parse(record.highlightColor);
    // Unlike the two faults above, this one does not leave the label out: it gets the accent
    // colour instead.
    if (!color) report("has no valid colour");

    const Ref<LabelData> label =
        _labels.Create(name, color.value_or(Decode<Color>(Service<Templates>().Token("accent"))));
    label->ID = _assetId;
    label->LabelId = fmt::format("{}_{}", _assetId, record.labelId);
    label->LabelLocalNames = record.labelLocal;
    label->IsMultiViewSecond = Layer() > Module3DModelConstants::MultiViewMainLayer;
    label->SetModelPartName(name);

    SceneObject& object = label->Object();
    object.SetActive(false);
    object.SetParent(_place.labelGroup, Keep::LocalPose);
    // Position and angles are world values, so they come after the parent is set. The label then
    // follows the container when that takes the model's rotation.
    object.SetPosition(ToVector(record.position));
    object.SetEulerAngles(ToVector(record.rotation));
    _parts.push_back({.name = name, .record = record, .label = label});
}

// Compares the longest side with twice the camera's distance. At a distance of 10, a model 60 long
// is over the limit of 20 and is scaled by 6 / 60 = 0.1, while one exactly 20 long stays as it is.
// A model with a "CameraPosition" is also left alone, since its maker has chosen the view.
void ModelStage::ShrinkIntoView() const {
    const Bounds bounds = SceneObjectExtension::GetBounds(*_model, true);
    const float size = std::max({bounds.Size().x, bounds.Size().y, bounds.Size().z});
    const bool holdsCamera = size > 2 * _viewer.cameraSettings.Distance;
    if (!holdsCamera || ModelPlacement::FindCameraPosition(*_model)) return;

    const float scale = FittingSize / size;
    // Moves an object towards the bounds' centre and takes that centre to the world origin: at a
    // scale of 0.1, an object 10 units from the centre ends 1 unit from the origin. Labels are
    // moved this way but not resized, so they keep to their parts and stay readable.
    const auto move = [&](SceneObject& object) { object.SetPosition((object.Position() - bounds.Center()) * scale); };
    _model->SetLocalScale(_model->LocalScale() * scale);
    move(*_model);
    for (const Part& part : _parts) move(part.label->Object());
}

void ModelStage::AddHighlighter(Part& part) const {
    const Ref<SceneObject> object = ModelPlacement::FindPart(*_model, part.name);
    // The part stays in `_parts` with an empty highlighter, so users of `highlighter` have to
    // check it.
    if (!object) return _viewer.notifier.Report(fmt::format("Label not found: {}, assetID: {}", part.name, _assetId));
    part.highlighter = object->GetOrAdd<ObjectHighlighter>();
    part.highlighter->ID = _assetId;
    part.highlighter->SetColor(part.label->HeaderColor());
}

void ModelStage::LoadBackground() {
    if (!_place.backdrop) return;
    // Cleared before the question whether there is a new one, or the last asset's picture would
    // stay behind a model that has none.
    _place.backdrop->SetPicture(nullptr);
    if (!_viewer.content.HasBackground(_assetId)) return;

    const auto show = [this](std::shared_ptr<Texture> picture, int assetId) {
        // The answer can come after another Show. If asset 7 was asked for and the stage now holds
        // 8, the picture of 7 is dropped. The backdrop is checked again because it may have gone
        // in the meantime.
        if (assetId == _assetId && _place.backdrop) _place.backdrop->SetPicture(std::move(picture));
    };
    _viewer.signals.Fire(DownloadBackgroundCommandSignal{.ID = _assetId, .AssetDownloaded = {this, show}});
}

ModelStage::Place MainPlace(const ContentViewBase& screen) {
    SceneObject& container = screen.load3DModelContainer->Object();
    return {container, container.Child(Load3DModelContainer::LabelGroupName), screen.smoothOrbitCam, screen.backdrop};
}

} // namespace VRK::Views
