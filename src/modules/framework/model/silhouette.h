#pragma once

#include <span>

#include "modules/framework/model/model_controller_base.h"

/// The silhouette copy of a model that an activity draws over, or in place of, the model: each part in one of the
/// activity's looks, in a colour that stands out against the background that the user chose.
namespace VRK::Module::Core::Model {

/// How a part of a silhouette copy is drawn in one of its states. `ZTest` 4 draws it only where it is not behind other
/// geometry, 8 through it.
struct SilhouetteLook {
    VRK::Color Color;
    /// Used in place of `Color` on a background too near it.
    VRK::Color InvertColor;
    float Inside = 0;
    float Rim = 0;
    int ZTest = 4;
};

/// Whether a colour is too near the background to stand out from it.
bool IsNearBackground(Color color, Color background);

/// Gives every material of the part the look, in its other colour on a background too near the first.
void ApplySilhouette(const ModelPartViewBase& part, const SilhouetteLook& look, Color background);

/// Gives every material of every renderer of the part the shader.
void SetShader(const ModelPartViewBase& part, const std::string& shader);

/// One part of a silhouette copy, in one of the looks `Types` of its activity. `looks` holds how each is drawn, by the
/// value of the type; a value past its end is recorded and draws nothing.
template <class Types>
class SilhouettePartController : public ModelPartControllerBase {
public:
    using Look = Types;
    using Looks = std::span<const SilhouetteLook* const>;

    const std::shared_ptr<Data::ModelPartData> Data;
    Types CurrentSilhouetteType;
    /// As the user last chose it.
    Color BackgroundColor = Color::White;

    void SetSilhouette(Types type) {
        const auto index = static_cast<std::size_t>(type);
        if (index < _looks.size() && _looks[index]) ApplySilhouette(View(), *_looks[index], BackgroundColor);
        CurrentSilhouetteType = type;
    }
    /// The same look again, in the colour that stands out against the new background.
    void SetBackgroundColor(Color color) {
        BackgroundColor = color;
        SetSilhouette(CurrentSilhouetteType);
    }

protected:
    /// Gives the part's own materials the silhouette shader and the first look.
    SilhouettePartController(std::shared_ptr<ModelPartViewBase> view, std::shared_ptr<Data::ModelPartData> data,
                             const std::string& shader, Looks looks, Types first)
        : ModelPartControllerBase(std::move(view)), Data(std::move(data)), CurrentSilhouetteType(first), _looks(looks) {
        Model::SetShader(View(), shader);
        SetSilhouette(first);
        RefreshVisible();
    }

private:
    Looks _looks;
};

/// The silhouette copy of one model: a `Part` (a `SilhouettePartController`, made from an object, its record and the
/// shader) for every object of the copy, those that no asked record claims included, so that a look given to the whole
/// model reaches every part.
template <class Part>
class SilhouetteModelController : public ModelControllerBase {
public:
    SilhouetteModelController(const Ref<SceneObject>& parent, std::shared_ptr<const ModelDataBase> data,
                              const Data::ModelData* model, const std::string& shader,
                              std::shared_ptr<Bundle::ICurrentObjectHandler> handler)
        : ModelControllerBase(parent, std::move(data), std::move(handler)) {
        static const Data::ModelParts none;
        const auto& instances = CurrentObjectHandler().Instances();
        for (const PartClaim& claim : MatchParts(instances, model ? model->ModelParts : none)) {
            auto record = claim.claimer ? claim.claimer : MakePlaceholder(claim.part->Name());
            _parts.Add(record, std::make_shared<Part>(claim.part, record, shader));
        }
        if (!instances.empty()) ModelTransform = instances.front();
    }

    /// The first root of the copy, at which the camera looks.
    Ref<SceneObject> ModelTransform;
    Ref<SceneObject> GetTransform() const { return ModelTransform; }

    Part* TryGetValue(const Data::ModelPartData* part) const { return _parts.Find(part); }
    Part* TryGetValue(const std::shared_ptr<Data::ModelPartData>& part) const { return _parts.Find(part.get()); }
    std::shared_ptr<Part> Share(const Data::ModelPartData* part) const { return _parts.Share(part); }
    void SetSilhouette(typename Part::Look type) const {
        for (const auto& [record, part] : _parts.Entries()) part->SetSilhouette(type);
    }
    void SetBackgroundColor(Color color) const {
        for (const auto& [record, part] : _parts.Entries()) part->SetBackgroundColor(color);
    }

private:
    RecordMap<Part> _parts;
};

/// The silhouette copies of every model of an activity, in the activity's order.
template <class Controller>
class SilhouetteModelManager {
public:
    std::vector<std::unique_ptr<Controller>> ModelControllers;

    Controller* FirstController() const { return ModelControllers.empty() ? nullptr : ModelControllers.front().get(); }
    std::vector<Controller*> Controllers() const {
        std::vector<Controller*> all;
        for (const auto& model : ModelControllers) all.push_back(model.get());
        return all;
    }
    /// Nothing before the models are made.
    void SetBackgroundColor(Color color) const {
        for (const auto& model : ModelControllers) model->SetBackgroundColor(color);
    }
    void Dispose() {
        for (const auto& model : ModelControllers) model->Dispose();
        ModelControllers.clear();
    }
};

} // namespace VRK::Module::Core::Model
