#pragma once

#include <map>
#include <optional>

#include "modules/framework/core/event_action.h"
#include "modules/framework/model/model_controller_base.h"
#include "modules/framework/model/model_pair.h"
#include "modules/framework/model/silhouette.h"
#include "modules/quiz/quiz_constants.h"
#include "modules/quiz/task_controller.h"

/// The two copies of each model of a quiz: the quiz copy, which shows the model with its own materials and knows where
/// to look at each part from, and the silhouette copy drawn over it, which takes the taps and shows the state of a part
/// in colour. Both copies hand out the records of the activity, which is what ties a tapped part to the asked one.
namespace VRK::Quiz {

namespace Model = Module::Core::Model;
using Module::Core::Data::ModelData;
/// Key to text, in the module's language.
using Translations = Module::Kit::SystemTranslations;
using Module::Kit::TextOf;

/// What sits on a part's object in either copy, naming the part.
class IModelPartHandlerNew {
public:
    virtual const PartRef& Data() const = 0;
    virtual void InitializeData(PartRef data) = 0;

protected:
    ~IModelPartHandlerNew() = default;
};

// The quiz copy

class ModelQuizPartHandler final : public Component, public IModelPartHandlerNew {
public:
    const PartRef& Data() const override { return _data; }
    void InitializeData(PartRef data) override { _data = std::move(data); }

private:
    PartRef _data;

    VRK_COMPONENT(ModelQuizPartHandler, Component)
};

class ModelQuizData : public Model::RecordModelData {
public:
    explicit ModelQuizData(const ModelData* model) : RecordModelData(model, "quiz") {}
};

class ModelQuizPartView : public Model::ModelPartViewBase {
public:
    using ModelPartViewBase::ModelPartViewBase;
};

class ModelQuizPartController : public Model::ModelPartControllerBase {
public:
    /// Shows the part, turns its colliders off (the silhouette takes the taps) and names it on its object.
    ModelQuizPartController(const Ref<SceneObject>& part, PartRef data);

    const PartRef Data;

    void SetVisible(bool isVisible);
    /// The first mesh of the part or of its children; null for a part without one.
    std::shared_ptr<const Mesh> GetMesh() const;
    /// In the mesh's own space; empty for a part without a mesh.
    Bounds GetBounds() const;
    /// The side from which the camera should look at the part: against the mean normal of those sampled triangles
    /// that the fewest surfaces hide. Found once, at the first call; a part without triangles is looked at from the
    /// front.
    Vector3 GetDirection();

private:
    void CalculateDirection();

    std::optional<Vector3> _triangleCenter;
    std::vector<Vector3> _trianglePoints;
    Vector3 _normalCenter;
    std::vector<Vector3> _normalPoints;
};

/// The quiz copy of one model.
class ModelQuizController : public Model::ModelControllerBase {
public:
    ModelQuizController(const Ref<SceneObject>& parent, const ModelData* model,
                        std::shared_ptr<Module::Bundle::ICurrentObjectHandler> handler);

    const ModelData* Record() const { return _record; }
    /// The asked parts that the model has, in the order in which they were matched.
    PartArray GetQuizDataArray() const { return _quizData; }
    ModelQuizPartController* TryGetValue(const PartRef& part) const;
    bool Holds(const PartRef& part) const { return TryGetValue(part) != nullptr; }

private:
    const ModelData* _record;
    PartArray _quizData;
    std::map<const ModelPartData*, std::unique_ptr<ModelQuizPartController>> _quizDataToController;
    std::vector<std::unique_ptr<ModelQuizPartController>> _otherDataToController;
};

class ModelQuizManager {
public:
    std::vector<std::unique_ptr<ModelQuizController>> ModelControllers;

    ModelQuizController* FirstController() const {
        return ModelControllers.empty() ? nullptr : ModelControllers.front().get();
    }
    /// The first model that asks the part.
    ModelQuizController* TryGetModel(const PartRef& part) const;
    std::vector<ModelQuizController*> Controllers() const;
    void Dispose();
};

// The silhouette copy

enum class SilhouetteTypes { None = 0, Normal = 1, Correct = 2, Confirm = 3 };

class ISilhouetteHandler {
public:
    virtual void AssignSilhouetteTypeOfNone() { SetSilhouette(SilhouetteTypes::None); }
    virtual void AssignSilhouetteTypeOfNormal() { SetSilhouette(SilhouetteTypes::Normal); }
    virtual void AssignSilhouetteTypeOfCorrect() { SetSilhouette(SilhouetteTypes::Correct); }
    virtual void SetSilhouette(SilhouetteTypes type) = 0;

protected:
    ~ISilhouetteHandler() = default;
};

class ModelSilhouettePartController;

/// It hears no pointer itself: the states cast a ray and look for the nearest handler at or above the collider's
/// object, so that a part whose meshes are its children is one target.
class ModelSilhouettePartHandler final : public Component, public IModelPartHandlerNew {
public:
    const PartRef& Data() const override { return _data; }
    void InitializeData(PartRef data) override { _data = std::move(data); }

    ModelSilhouettePartController* SilhouetteHandler = nullptr;

private:
    PartRef _data;

    VRK_COMPONENT(ModelSilhouettePartHandler, Component)
};

class ModelSilhouetteData : public Model::RecordModelData {
public:
    ModelSilhouetteData(const ModelData* model, std::string shader)
        : RecordModelData(model, "silhouette"), SilhouetteShader(std::move(shader)) {}
    const std::string SilhouetteShader;
};

class ModelSilhouettePartView : public Model::ModelPartViewBase {
public:
    using ModelPartViewBase::ModelPartViewBase;
};

/// The part that takes the taps: unlike the quiz copy's, its colliders are on.
class ModelSilhouettePartController : public Model::SilhouettePartController<SilhouetteTypes>,
                                      public ISilhouetteHandler {
public:
    /// Gives the part's own materials the silhouette shader, turns its colliders on and names it on its object.
    ModelSilhouettePartController(const Ref<SceneObject>& part, PartRef data, const std::string& shader);
    ~ModelSilhouettePartController() override;

    void AssignSilhouetteTypeOfConfirm() { SetSilhouette(SilhouetteTypes::Confirm); }
    void SetSilhouette(SilhouetteTypes type) override { SilhouettePartController::SetSilhouette(type); }

private:
    Ref<ModelSilhouettePartHandler> _handler;
};

class ModelSilhouetteController : public Model::SilhouetteModelController<ModelSilhouettePartController>,
                                  public ISilhouetteHandler {
public:
    ModelSilhouetteController(const Ref<SceneObject>& parent, const ModelData* model, const std::string& shader,
                              std::shared_ptr<Module::Bundle::ICurrentObjectHandler> handler);

    /// Every part, those that the quiz does not ask included.
    void SetSilhouette(SilhouetteTypes type) override { SilhouetteModelController::SetSilhouette(type); }
};

using ModelSilhouetteManager = Model::SilhouetteModelManager<ModelSilhouetteController>;

/// Both copies of every model of the running quiz. One for the whole run of the application; each module start gives
/// it new models, and the module's end disposes of them.
class ModelManager {
public:
    static ModelManager& Instance();

    ModelSilhouetteManager Silhouette;
    ModelQuizManager Quiz;
};

/// One model's two copies, as a play or review panel drives them.
class ModelProgressController
    : public Model::ModelPairBase<Quiz::ModelQuizController, Quiz::ModelSilhouetteController> {
public:
    ModelProgressController(Quiz::ModelQuizController& quiz, Quiz::ModelSilhouetteController& silhouette);

    Quiz::ModelQuizController& ModelQuizController;
    Quiz::ModelSilhouetteController& ModelSilhouetteController;

    /// Every silhouette part back to none.
    void ResetModel() { ModelSilhouetteController.AssignSilhouetteTypeOfNone(); }
    void Localize(const Translations& translations);
};

} // namespace VRK::Quiz
