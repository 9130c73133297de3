#pragma once

#include <memory>
#include <vector>

#include "modules/framework/core/event_action.h"
#include "modules/framework/model/model_controller_base.h"
#include "modules/framework/model/silhouette.h"
#include "modules/fwd.h"
#include "modules/puzzle/constants.h"
#include "platform/scene/routine.h"

/// The two copies of each model of a puzzle: the ghost copy, drawn as a silhouette that shows where the parts belong,
/// and the puzzle copy, whose parts are taken off the model into the part list. Both copies hand out the activity's
/// own part records, which are what ties a part of one copy to the same part of the other; they are compared by
/// identity, never by name.
namespace VRK::Puzzle {

using Module::Core::Data::ModelData;
using Module::Core::Data::ModelPartData;
using PartRef = std::shared_ptr<ModelPartData>;
namespace Model = Module::Core::Model;

/// What a loader of the module runs: a part, or everything that lies under a model or a manager.
class ILoadData {
public:
    virtual std::vector<ILoadData*> GetLoadDataArray() = 0;
    virtual Routine LoadData() = 0;

protected:
    ~ILoadData() = default;
};

using Model::RecordMap;

namespace GameElements {

enum class SilhouetteTypes { None = 0, Normal = 1, Correct = 2 };

class ModelSilhouetteData final : public Model::RecordModelData {
public:
    ModelSilhouetteData(const ModelData* model, std::string shader)
        : RecordModelData(model, "silhouette"), SilhouetteShader(std::move(shader)) {}
    const std::string SilhouetteShader;
};

class ModelSilhouettePartView final : public Model::ModelPartViewBase {
public:
    using ModelPartViewBase::ModelPartViewBase;
};

/// One part of a ghost copy, in one of three looks; it starts in the normal one.
class ModelSilhouettePartController final : public Model::SilhouettePartController<SilhouetteTypes> {
public:
    ModelSilhouettePartController(const Ref<SceneObject>& part, PartRef data, const std::string& shader);
};

/// The ghost copy of one model.
class ModelSilhouetteController final : public Model::SilhouetteModelController<ModelSilhouettePartController> {
public:
    ModelSilhouetteController(const Ref<SceneObject>& parent, const ModelData* model, const std::string& shader,
                              std::shared_ptr<Module::Bundle::ICurrentObjectHandler> handler);
};

class ModelSilhouetteManager final : public Model::SilhouetteModelManager<ModelSilhouetteController> {
public:
    /// The ghost part of the first model that has the record.
    ModelSilhouettePartController* GetPartController(const ModelPartData* part) const;
    std::shared_ptr<ModelSilhouettePartController> SharePartController(const ModelPartData* part) const;
};

} // namespace GameElements

class ModelPuzzleData final : public Model::RecordModelData {
public:
    ModelPuzzleData(const ModelData* model, std::string shader)
        : RecordModelData(model, "puzzle"), ShadowWithStencilShader(std::move(shader)) {}
    const std::string ShadowWithStencilShader;
};

/// The puzzle copy of one model: its puzzle parts, keyed by the activity's records, and the rest of its objects.
class ModelPuzzleController final : public Model::ModelControllerBase, public ILoadData {
public:
    ModelPuzzleController(const Ref<SceneObject>& parent, const ModelData* model, const std::string& shader,
                          std::shared_ptr<Module::Bundle::ICurrentObjectHandler> handler);

    const ModelData* Record() const { return _record; }
    /// The puzzle parts' records, in the order in which they were matched.
    std::vector<PartRef> GetPuzzleDatas() const;
    ModelPuzzlePartController* TryGetValue(const ModelPartData* part) const { return _puzzleParts.Find(part); }
    /// Shows or hides the objects of the model that are not puzzle parts.
    void SetOtherPartsActive(bool isActive) const;
    std::size_t OtherPartCount() const { return _otherParts.Size(); }

    std::vector<ILoadData*> GetLoadDataArray() override;
    Routine LoadData() override;

private:
    const ModelData* _record;
    RecordMap<ModelPuzzlePartController> _puzzleParts;
    RecordMap<ModelPuzzlePartController> _otherParts;
};

class ModelPuzzleManager final : public ILoadData {
public:
    std::vector<std::unique_ptr<ModelPuzzleController>> ModelControllers;

    ModelPuzzleController* FirstController() const {
        return ModelControllers.empty() ? nullptr : ModelControllers.front().get();
    }
    /// The puzzle part of the first model that has the record; records of other objects are never found.
    ModelPuzzlePartController* GetPartController(const ModelPartData* part) const;
    /// The model that holds the part, if any.
    ModelPuzzleController* GetModelOf(const ModelPartData* part) const;
    /// Every model's puzzle parts, model after model.
    std::vector<PartRef> GetModelPartDataArray() const;
    std::vector<ILoadData*> GetLoadDataArray() override;
    Routine LoadData() override;
    void Dispose();
};

namespace GameElements {

/// Both copies of every model, for the whole run of the application; each start of the module fills it again, and the
/// module's end disposes of the copies.
class ModelManager : public Module::Core::Patterns::Singleton<ModelManager> {
public:
    ModelSilhouetteManager Silhouette;
    ModelPuzzleManager Puzzle;
};

} // namespace GameElements

} // namespace VRK::Puzzle
