/*
 * Builds the ghost and the puzzle copy of each model and finds their parts by record. A puzzle
 * model sorts its objects once, when it is made, into parts that a record of the activity claims
 * and the rest; the managers then ask their models in order and take the first match. Loading
 * gathers the puzzle parts' units into one flat list and awaits them in turn. The plain pointers
 * handed out are borrowed and end with the models that own the parts.
 */
#include "modules/puzzle/models.h"

#include "core/services/device_info.h"
#include "modules/puzzle/part.h"
#include "platform/render/animation.h"
#include "platform/render/material.h"

namespace VRK::Puzzle {

int Constants::Data::CalculatePerFrame() {
    // A larger portion needs fewer waits but makes each stretch of work longer: 5000 triangles
    // take three portions at 2048 and five at 1024.
    return DeviceInfo::IsChromebook() ? 1024 : 2048;
}

namespace {

/// A model is put together at rest: a clip of its own would move its parts away from where they are held and put.
void StopAnimations(const Model::ModelControllerBase& model) {
    for (const Ref<SceneObject>& root : model.CurrentObjectHandler().Instances()) {
        if (!root) continue;
        // Inactive objects are searched too, since a clip on a hidden one could otherwise start
        // once it is shown.
        for (const Ref<Animation>& animation : root->FindAllInChildren<Animation>(Inactive::Include))
            animation->SetEnabled(false);
    }
}

} // namespace

namespace GameElements {

// Ghost parts

ModelSilhouettePartController::ModelSilhouettePartController(const Ref<SceneObject>& part, PartRef data,
                                                             const std::string& shader)
    : SilhouettePartController(std::make_shared<ModelSilhouettePartView>(part), std::move(data), shader,
                               Constants::Silhouette::Looks, SilhouetteTypes::Normal) {}

// Ghost models

ModelSilhouetteController::ModelSilhouetteController(const Ref<SceneObject>& parent, const ModelData* model,
                                                     const std::string& shader,
                                                     std::shared_ptr<Module::Bundle::ICurrentObjectHandler> handler)
    : SilhouetteModelController(parent, std::make_shared<ModelSilhouetteData>(model, shader), model, shader,
                                std::move(handler)) {
    // Runs in the body because the instances it walks belong to the base, which has to be built
    // first.
    StopAnimations(*this);
}

ModelSilhouettePartController* ModelSilhouetteManager::GetPartController(const ModelPartData* part) const {
    // The share taken here ends with the statement, so the pointer stays good only while the ghost
    // model itself keeps the part.
    return SharePartController(part).get();
}

std::shared_ptr<ModelSilhouettePartController> ModelSilhouetteManager::SharePartController(
    const ModelPartData* part) const {
    for (const auto& model : ModelControllers) {
        if (auto found = model->Share(part)) return found;
    }
    return nullptr;
}

} // namespace GameElements

// Puzzle models

ModelPuzzleController::ModelPuzzleController(const Ref<SceneObject>& parent, const ModelData* model,
                                             const std::string& shader,
                                             std::shared_ptr<Module::Bundle::ICurrentObjectHandler> handler)
    : ModelControllerBase(parent, std::make_shared<ModelPuzzleData>(model, shader), std::move(handler)),
      _record(model) {
    StopAnimations(*this);
    // An object with a claimer is stored under the activity's own record, the same one that keys
    // its ghost; this is what lets one record find both copies.
    for (const Model::PartClaim& claim : Model::MatchParts(CurrentObjectHandler().Instances(), model->ModelParts)) {
        if (claim.claimer) {
            _puzzleParts.Add(claim.claimer,
                             std::make_shared<ModelPuzzlePartController>(claim.part, claim.claimer, shader, true));
        } else {
            // No record claims this object, so it gets one of its own to serve as a key. The
            // activity does not know that record, and the object stays out of the part list, the
            // lookups and the loading.
            auto record = Model::MakePlaceholder(claim.part->Name());
            _otherParts.Add(record, std::make_shared<ModelPuzzlePartController>(claim.part, record, shader, false));
        }
    }
}

std::vector<PartRef> ModelPuzzleController::GetPuzzleDatas() const {
    std::vector<PartRef> records;
    for (const auto& [record, part] : _puzzleParts.Entries()) records.push_back(record);
    return records;
}

void ModelPuzzleController::SetOtherPartsActive(bool isActive) const {
    for (const auto& [record, part] : _otherParts.Entries()) part->SetVisible(isActive);
}

std::vector<ILoadData*> ModelPuzzleController::GetLoadDataArray() {
    std::vector<ILoadData*> units;
    // Only the puzzle parts are loaded; the other objects contribute no units.
    for (const auto& [record, part] : _puzzleParts.Entries()) {
        for (ILoadData* unit : part->GetLoadDataArray()) units.push_back(unit);
    }
    return units;
}

Routine ModelPuzzleController::LoadData() {
    // One unit at a time, each started after the one before has finished. The list lasts across
    // the waits but does not own its units, so the model must outlive the routine.
    for (ILoadData* unit : GetLoadDataArray()) co_await unit->LoadData();
}

ModelPuzzlePartController* ModelPuzzleManager::GetPartController(const ModelPartData* part) const {
    for (const auto& model : ModelControllers) {
        if (auto* found = model->TryGetValue(part)) return found;
    }
    return nullptr;
}

ModelPuzzleController* ModelPuzzleManager::GetModelOf(const ModelPartData* part) const {
    for (const auto& model : ModelControllers) {
        // Tests for the part but returns the model that holds it, which stays owned by the
        // manager.
        if (model->TryGetValue(part)) return model.get();
    }
    return nullptr;
}

std::vector<PartRef> ModelPuzzleManager::GetModelPartDataArray() const {
    std::vector<PartRef> records;
    for (const auto& model : ModelControllers) {
        // Each call returns a fresh list, so moving the records out of it leaves the model's own
        // untouched. Two models with three and four parts give seven records, the first model's
        // three in front.
        for (PartRef& record : model->GetPuzzleDatas()) records.push_back(std::move(record));
    }
    return records;
}

std::vector<ILoadData*> ModelPuzzleManager::GetLoadDataArray() {
    std::vector<ILoadData*> units;
    for (const auto& model : ModelControllers) {
        for (ILoadData* unit : model->GetLoadDataArray()) units.push_back(unit);
    }
    return units;
}

Routine ModelPuzzleManager::LoadData() {
    // Awaits the parts' units directly instead of each model's own routine, which would go through
    // the same units in the same order.
    for (ILoadData* unit : GetLoadDataArray()) co_await unit->LoadData();
}

void ModelPuzzleManager::Dispose() {
    // Every model is disposed of before any is destroyed. Part and model pointers obtained earlier
    // must not be used after this; the emptied manager finds nothing until it is filled again.
    for (const auto& model : ModelControllers) model->Dispose();
    ModelControllers.clear();
}

} // namespace VRK::Puzzle
