/*
 * Builds and looks after the two copies of each quiz model and works out from which side a part is
 * best seen. A model's object instances are matched with the activity's records: matched parts can
 * be asked and found by record, the rest are kept under a placeholder. Every part controller puts
 * a handler on its scene object, so that a hit object leads back to its record. The viewing
 * direction is computed on first request by casting rays from sampled triangles, and then kept.
 */
#include "modules/quiz/quiz_models.h"

#include "core/services/device_info.h"
#include "platform/base/strings.h"
#include "platform/physics/physics.h"
#include "platform/render/material.h"
#include "platform/scene/component_type.h"

namespace VRK::Quiz {

VRK_REGISTER_COMPONENT(ModelQuizPartHandler);
VRK_REGISTER_COMPONENT(ModelSilhouettePartHandler);

int Constants::Data::CALCULATE_PER_FRAME() {
    return DeviceInfo::IsChromebook() ? CALCULATE_PER_FRAME_CHROMEBOOK : CALCULATE_PER_FRAME_DEFAULT;
}

namespace {

// Entries of the collider array may be empty and are skipped.
void SetCollidersEnabled(const Model::ModelPartViewBase& view, bool isEnabled) {
    for (const auto& collider : view.MeshColliderArray) {
        if (collider) collider->SetEnabled(isEnabled);
    }
}

} // namespace

// The quiz copy

ModelQuizPartController::ModelQuizPartController(const Ref<SceneObject>& part, PartRef data)
    : ModelPartControllerBase(std::make_shared<ModelQuizPartView>(part)), Data(std::move(data)) {
    part->SetActive(true);
    SetCollidersEnabled(View(), false);
    // GetOrAdd reuses a handler that is already on the object, so a part does not collect a second
    // one; the record is set in either case.
    part->GetOrAdd<ModelQuizPartHandler>()->InitializeData(Data);
}

// Switches the object only when its state really changes, and does nothing once the object is
// gone.
void ModelQuizPartController::SetVisible(bool isVisible) {
    const auto& object = View().Object;
    if (object && object->IsActiveSelf() != isVisible) object->SetActive(isVisible);
}

// Filters without a mesh are passed over. A part made of several meshes is therefore measured, and
// its direction found, by the first one alone.
std::shared_ptr<const Mesh> ModelQuizPartController::GetMesh() const {
    for (const auto& filter : View().MeshFilterArray) {
        if (filter && filter->GetMesh()) return filter->GetMesh();
    }
    return nullptr;
}

Bounds ModelQuizPartController::GetBounds() const {
    const auto mesh = GetMesh();
    return mesh ? mesh->GetBounds() : Bounds{};
}

// The mean centroid minus the mean normal tip leaves the negative mean normal, as the centroids
// cancel out. The result is not of unit length: normals (1,0,0) and (0,1,0) give (-0.5,-0.5,0), so
// callers must not count on a length of 1.
Vector3 ModelQuizPartController::GetDirection() {
    if (!_triangleCenter) CalculateDirection();
    return *_triangleCenter - _normalCenter;
}

void ModelQuizPartController::CalculateDirection() {
    // Giving the optional a value also marks the work as done, so the early returns below are not
    // repeated at the next call. It is also the zero from which the sum at the end starts.
    _triangleCenter = Vector3{};
    _normalCenter = Vector3{};
    const auto mesh = GetMesh();
    const SceneObject* part = View().Object.Get();
    if (!mesh || !part) {
        // With the centre at zero, GetDirection then returns 0 - (-Forward), which is Forward.
        _normalCenter = -Axis::Forward;
        return;
    }
    const auto& indices = mesh->Data().indices;
    const auto& vertices = mesh->Data().positions;
    const auto count = static_cast<std::size_t>(
        std::ceil(Constants::Data::MULTIPLIER_TRIANGLE_COUNT * static_cast<float>(indices.size())));
    // For 9000 indices count is 7200 and k is 24, so the loop steps by 75 indices and visits 96
    // triangles. For 300 indices count is 240 and k is 0, and each of the first 80 triangles is
    // visited.
    const auto k =
        static_cast<std::size_t>(std::floor(static_cast<float>(count) / Constants::Data::MULTIPLIER_TRIANGLE_STEP));
    // Vertices are taken to world space because the rays are cast there, so the direction belongs
    // to the pose that the part has at the first call.
    const Vector3 position = part->Position();
    const Quaternion rotation = part->Rotation();
    const Vector3 scale = part->WorldScale();
    const auto toWorld = [&](std::uint32_t index) { return position + rotation * (vertices[index] * scale); };

    // By the number of surfaces in front of a triangle: its centroids and the tips of its normals.
    std::map<std::size_t, std::pair<std::vector<Vector3>, std::vector<Vector3>>> byHits;
    // The step is a multiple of three, so i stays on the first index of a triangle, and i + 2
    // keeps an incomplete last triangle out.
    for (std::size_t i = 0; i + 2 < indices.size() && i < count; i += 3 * (k + 1)) {
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() || indices[i + 2] >= vertices.size())
            continue;
        const Vector3 p0 = toWorld(indices[i]);
        const Vector3 p1 = toWorld(indices[i + 1]);
        const Vector3 p2 = toWorld(indices[i + 2]);
        const Vector3 cross = glm::cross(p1 - p0, p2 - p0);
        // A triangle without area has a zero cross product, which cannot be normalised.
        if (glm::length(cross) <= 0) continue;
        const Vector3 c = (p0 + p1 + p2) / 3.0f;
        const Vector3 u = glm::normalize(cross);
        // Counts what lies in front of the triangle along its normal. Colliders that are switched
        // off, as on the quiz copy, are not met; those of the silhouette copy are.
        const std::size_t hits = Physics::RaycastAll(Ray{c, u}).size();
        auto& [centroids, tips] = byHits[hits];
        centroids.push_back(c);
        tips.push_back(c + u);
    }
    if (byHits.empty()) {
        _normalCenter = -Axis::Forward;
        return;
    }
    // The map is sorted by hit count, so its first entry is the least hidden group, even if that
    // count is above zero. With 12 triangles at 0 hits and 40 at 2, only the 12 are averaged.
    auto& [centroids, tips] = byHits.begin()->second;
    _trianglePoints = std::move(centroids);
    _normalPoints = std::move(tips);
    for (const Vector3& each : _trianglePoints) *_triangleCenter += each / static_cast<float>(_trianglePoints.size());
    for (const Vector3& each : _normalPoints) _normalCenter += each / static_cast<float>(_normalPoints.size());
}

ModelQuizController::ModelQuizController(const Ref<SceneObject>& parent, const ModelData* model,
                                         std::shared_ptr<Module::Bundle::ICurrentObjectHandler> handler)
    : ModelControllerBase(parent, std::make_shared<ModelQuizData>(model), std::move(handler)), _record(model) {
    // Stands in for the records of a null model, so that its instances still go through the same
    // matching.
    static const Module::Core::Data::ModelParts none;
    for (const auto& [part, claimer] :
         Model::MatchParts(CurrentObjectHandler().Instances(), model ? model->ModelParts : none)) {
        if (claimer) {
            _quizData.push_back(claimer);
            // The key is the address of the record, so a lookup needs the very record of the
            // activity; another one with equal contents is not found.
            _quizDataToController[claimer.get()] = std::make_unique<ModelQuizPartController>(part, claimer);
        } else {
            _otherDataToController.push_back(
                std::make_unique<ModelQuizPartController>(part, Model::MakePlaceholder(part->Name())));
        }
    }
}

ModelQuizPartController* ModelQuizController::TryGetValue(const PartRef& part) const {
    const auto found = _quizDataToController.find(part.get());
    return found == _quizDataToController.end() ? nullptr : found->second.get();
}

ModelQuizController* ModelQuizManager::TryGetModel(const PartRef& part) const {
    for (const auto& model : ModelControllers) {
        if (model->Holds(part)) return model.get();
    }
    return nullptr;
}

std::vector<ModelQuizController*> ModelQuizManager::Controllers() const {
    std::vector<ModelQuizController*> all;
    for (const auto& model : ModelControllers) all.push_back(model.get());
    return all;
}

void ModelQuizManager::Dispose() {
    for (const auto& model : ModelControllers) model->Dispose();
    ModelControllers.clear();
}

// The silhouette copy

ModelSilhouettePartController::ModelSilhouettePartController(const Ref<SceneObject>& part, PartRef data,
                                                             const std::string& shader)
    : SilhouettePartController(std::make_shared<ModelSilhouettePartView>(part), std::move(data), shader,
                               Constants::Silhouette::Looks, SilhouetteTypes::None) {
    SetCollidersEnabled(View(), true);
    _handler = part->GetOrAdd<ModelSilhouettePartHandler>();
    _handler->SilhouetteHandler = this;
    _handler->InitializeData(Data);
}

// The handler sits on the scene object and may outlive this controller, so its plain pointer back
// is cleared. The handler can also be gone first, hence the check.
ModelSilhouettePartController::~ModelSilhouettePartController() {
    if (_handler) _handler->SilhouetteHandler = nullptr;
}

ModelSilhouetteController::ModelSilhouetteController(const Ref<SceneObject>& parent, const ModelData* model,
                                                     const std::string& shader,
                                                     std::shared_ptr<Module::Bundle::ICurrentObjectHandler> handler)
    : SilhouetteModelController(parent, std::make_shared<ModelSilhouetteData>(model, shader), model, shader,
                                std::move(handler)) {}

ModelManager& ModelManager::Instance() {
    return Module::Core::Patterns::Singleton<ModelManager>::Instance();
}

// A pair of copies

ModelProgressController::ModelProgressController(Quiz::ModelQuizController& quiz,
                                                 Quiz::ModelSilhouetteController& silhouette)
    : ModelPairBase(quiz, silhouette), ModelQuizController(quiz), ModelSilhouetteController(silhouette) {
    // Done in the body, when the reference to the silhouette copy is bound, so that a new pair
    // starts without marks left by an earlier run.
    ResetModel();
}

void ModelProgressController::Localize(const Translations& translations) {
    SetSelectedModelText(TextOf(translations, "Quiz.Common.SelectedModel"));
}

} // namespace VRK::Quiz
