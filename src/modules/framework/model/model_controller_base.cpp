/*
 * Places copies of a model in the scene and works out which asked record each of their parts
 * belongs to. Names from records and from scene objects pass through the same word splitting, and
 * `PartClaimer` compares the results while it walks the object tree. The part view notes the
 * materials and colours found when it is made, and `RestoreMaterials` reads them back in the same
 * order.
 */
#include "modules/framework/model/model_controller_base.h"

#include <set>

#include "platform/render/material.h"
#include "platform/scene/world.h"
#include "platform/text/unicode.h"

namespace VRK::Module::Core::Model {

ModelControllerBase::ModelControllerBase(const Ref<SceneObject>& parent, std::shared_ptr<const ModelDataBase> data,
                                         std::shared_ptr<Bundle::ICurrentObjectHandler> handler)
    : _data(std::move(data)), _handler(std::move(handler)) {
    // `_handler` must never be null, since `HasCopy`, `SetVisible` and `Dispose` use it unchecked,
    // so a null argument is replaced here. `data` gets no such replacement and must not be null.
    if (!_handler) _handler = Bundle::CurrentObjectController::ConnectCurrentObjectHandler(nullptr);
    _handler->Instantiate(parent, _data->ModelName(), _data->PurposeName());
}

Routine ModelControllerBase::LoadHandlers(std::vector<Path> files,
                                          std::vector<std::shared_ptr<Bundle::ICurrentObjectHandler>>& result) {
    // Sized in full before any load starts: each routine is handed its own element `result[i]`,
    // and growing the vector later could move the elements away from under it.
    result.assign(files.size(), nullptr);
    std::vector<RoutineHandle> loads;
    for (std::size_t i = 0; i < files.size(); ++i) {
        loads.push_back(StartRoutine(
            &Service<World>(), Bundle::CurrentObjectController::ConnectCurrentObjectHandler(files[i], result[i])));
    }
    // Awaited only once all have been started, so that the loads can overlap; awaiting in the
    // first loop would run them one after another.
    for (const RoutineHandle& load : loads) co_await load;
}

std::map<const Data::ModelPartData*, std::vector<Words>> ModelControllerBase::GetModifiedPartLabelsFromData(
    const Data::ModelParts& records) {
    std::map<const Data::ModelPartData*, std::vector<Words>> words;
    for (const auto& record : records) {
        // Makes an entry even for a record without a usable name, as `Claim` looks records up with
        // `at`, which throws on a missing key.
        auto& names = words[record.get()];
        for (const std::string& name : record->LabelName) {
            if (!name.empty()) names.push_back(GetModifiedLabels(name));
        }
    }
    return words;
}

Words ModelControllerBase::GetModifiedLabels(std::string_view value) {
    return SplitIntoWords(value);
}

namespace {

/// Claims the parts right under `parent` for the asked records that are not yet claimed.
class PartClaimer {
public:
    explicit PartClaimer(const Data::ModelParts& asked)
        : _asked(asked), _words(ModelControllerBase::GetModifiedPartLabelsFromData(asked)) {}

    /// A part that no record claims, but that holds some that are, is a group of its maker's or a layer: those it
    /// holds stand in its place. A claimed part is taken whole, with any asked part that lies within it.
    void ClaimUnder(const SceneObject& parent, std::vector<PartClaim>& claims) {
        for (const Ref<SceneObject>& child : parent.Children()) {
            PartClaim claim{.part = child, .claimer = Claim(child->Name())};
            if (!claim.claimer && !child->Children().empty()) {
                std::vector<PartClaim> within;
                ClaimUnder(*child, within);
                // If an unclaimed group holds "A", which is asked for, and "X", which is not, both
                // move up, X with a null claimer, and the group is dropped. With no claim inside,
                // `within` is discarded and the child is added whole. That loses no record, since
                // one taken at any depth below would have shown up here.
                if (std::ranges::any_of(within, [](const PartClaim& inner) { return inner.claimer != nullptr; })) {
                    std::ranges::move(within, std::back_inserter(claims));
                    continue;
                }
            }
            claims.push_back(std::move(claim));
        }
    }

private:
    std::shared_ptr<Data::ModelPartData> Claim(std::string_view name) {
        const Words words = ModelControllerBase::GetModifiedLabels(name);
        if (words.empty()) return nullptr;
        for (const auto& record : _asked) {
            // With two records named "Bolt", the first object "Bolt" takes the first record, the
            // second object the other, and a third gets null.
            if (_claimed.contains(record.get())) continue;
            const auto& names = _words.at(record.get());
            if (std::ranges::find(names, words) == names.end()) continue;
            _claimed.insert(record.get());
            return record;
        }
        return nullptr;
    }

    const Data::ModelParts& _asked;
    const std::map<const Data::ModelPartData*, std::vector<Words>> _words;
    std::set<const Data::ModelPartData*> _claimed;
};

} // namespace

std::vector<PartClaim> MatchParts(const std::vector<Ref<SceneObject>>& instances, const Data::ModelParts& asked) {
    PartClaimer claimer(asked);
    std::vector<PartClaim> claims;
    // One claimer serves all roots, so a record taken under one is not given again under the next.
    // A root's own name is not compared, only those below it.
    for (const Ref<SceneObject>& root : instances) {
        if (root) claimer.ClaimUnder(*root, claims);
    }
    return claims;
}

std::shared_ptr<Data::ModelPartData> MakePlaceholder(const std::string& partName) {
    return std::make_shared<Data::ModelPartData>(Data::ModelPartData{.ModelName = "<null>", .LabelName = {partName}});
}

ModelPartViewBase::ModelPartViewBase(const Ref<SceneObject>& part)
    : Name(part->Name()),
      Object(part),
      RendererArray(part->FindAllInChildren<Renderer>()),
      MeshColliderArray(part->FindAllInChildren<MeshCollider>()),
      MeshFilterArray(part->FindAllInChildren<MeshRenderer>()) {
    // Shader names stay in step with the materials, with an empty name for a null material, but
    // colours are kept only where there is one. For a coloured, a null and another coloured
    // material the lists hold 3 materials, 3 shader names and 2 colours, so the third material's
    // colour is at index 1.
    for (const Ref<Renderer>& renderer : RendererArray) {
        for (const auto& material : renderer->OwnMaterials()) {
            DefaultMaterialArray.push_back(material);
            DefaultMaterialShaderArray.push_back(material ? material->ShaderName() : std::string());
            if (material && material->Has("_Color")) DefaultMaterialColorArray.push_back(material->GetColor());
        }
    }
}

void ModelPartViewBase::RestoreMaterials() const {
    // Two cursors, because the colour list is shorter than the material list. Both run on across
    // renderers instead of starting again at each.
    std::size_t material = 0;
    std::size_t color = 0;
    for (const Ref<Renderer>& renderer : RendererArray) {
        if (!renderer) continue;
        Materials own;
        for (std::size_t i = 0; i < renderer->OwnMaterials().size() && material < DefaultMaterialArray.size(); ++i) {
            const auto& original = DefaultMaterialArray[material++];
            if (original && original->Has("_Color") && color < DefaultMaterialColorArray.size()) {
                original->Set("_Color", DefaultMaterialColorArray[color++]);
            }
            own.push_back(original);
        }
        renderer->SetOwnMaterials(std::move(own));
    }
}

ModelPartControllerBase::ModelPartControllerBase(std::shared_ptr<ModelPartViewBase> view) : _view(std::move(view)) {
    IsActive = true;
}

void ModelPartControllerBase::RefreshVisible() {
    if (_view->Object && _view->Object->IsActiveSelf() != IsActive) _view->Object->SetActive(IsActive);
}

} // namespace VRK::Module::Core::Model
