#include "modules/puzzle/module_controller.h"

#include "content/cache/cache_service.h"
#include "content/catalogue/content_model.h"
#include "content/localization/localization_model.h"
#include "content/popups/failure_keys.h"
#include "modules/framework/utilities/utilities.h"
#include "modules/puzzle/hooks.h"
#include "modules/puzzle/part.h"
#include "modules/puzzle/scroll_parts.h"
#include "modules/puzzle/states.h"
#include "platform/scene/component_type.h"
#include "platform/ui/text/label.h"
#include "ui/accessibility/accessibility_model.h"
#include "ui/speech/selectable_text_to_speech_mediator.h"
#include "viewer/camera/smooth_orbit_cam.h"
#include "viewer/loading/load_asset_command.h"

namespace VRK::Puzzle::Core {

VRK_REGISTER_COMPONENT(ModuleController, "Puzzle.ModuleController");

namespace {

/// At most this many parts are weighed at the same time.
constexpr int LoaderCount = 3;

} // namespace

void ModuleController::Inject(Models::ContentModel& content, Models::LocalizationModel& localization,
                              Services::ICacheService& cache, Models::AccessibilityModel& accessibility,
                              Views::SelectableTextToSpeechMediator* speech) {
    _contentModel = &content;
    _localizationModel = &localization;
    _cacheService = &cache;
    _accessibilityModel = &accessibility;
    _selectableTextToSpeech = speech;
}

const Module::Kit::SystemTranslations& ModuleController::SystemTranslations() const {
    return _localizationModel->CurrentSystemTranslations();
}

void ModuleController::Initialize() {
    ModuleControllerBase::Initialize();
    try {
        ActivityData =
            Module::Core::Data::ActivityDataBuilder(*_contentModel, *_localizationModel, *_cacheService).Puzzle();
    } catch (const Module::Core::Data::ActivityDataError& failure) {
        return Abandon(failure.Key, failure.what());
    }
    for (const auto& model : ActivityData.Models) {
        if (model.ModelParts.empty())
            return Abandon(FailureKeys::EmptyModel, fmt::format("the model {} has no parts", model.ModelName));
    }
    Service<Hooks>().IsMultiPuzzle = !ActivityData.IsModelSpecific;
    StartRoutine(this, LoadModels());
}

Routine ModuleController::LoadModels() {
    std::vector<Path> files;
    for (const auto& model : ActivityData.Models) files.push_back(model.FileHash);
    // One after the other, so that the second copy shares the bundle that the first has just read.
    co_await Module::Core::Model::ModelControllerBase::LoadHandlers(files, _silhouetteHandlers);
    co_await Module::Core::Model::ModelControllerBase::LoadHandlers(files, _puzzleHandlers);
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!_silhouetteHandlers[i]->AssetBundle() || !_puzzleHandlers[i]->AssetBundle()) {
            co_return Abandon(Commands::ModelFailureOf(files[i]),
                              fmt::format("the model {} cannot be loaded", files[i].filename().string()));
        }
    }

    const Ref<SceneObject> parent =
        ComponentViewModel ? Ref<SceneObject>(&ComponentViewModel->Object()) : Ref<SceneObject>(&Object());
    auto& models = GameElements::ModelManager::Instance();
    models.Silhouette.Dispose();
    models.Puzzle.Dispose();
    // Every ghost copy first, so that each puzzle part finds its ghost part when it is made.
    for (std::size_t i = 0; i < files.size(); ++i) {
        models.Silhouette.ModelControllers.push_back(std::make_unique<GameElements::ModelSilhouetteController>(
            parent, &ActivityData.Models[i], ShaderSilhouette, std::move(_silhouetteHandlers[i])));
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        models.Puzzle.ModelControllers.push_back(std::make_unique<ModelPuzzleController>(
            parent, &ActivityData.Models[i], ShaderShadowWithStencil, std::move(_puzzleHandlers[i])));
        if (!models.Silhouette.ModelControllers[i]->HasCopy() || !models.Puzzle.ModelControllers[i]->HasCopy()) {
            co_return Abandon(FailureKeys::Model,
                              fmt::format("the model {} cannot be shown", files[i].filename().string()));
        }
        // The parts asked for are matched among the root's children only; a model whose parts lie deeper would
        // otherwise be finished before it began.
        if (models.Puzzle.ModelControllers[i]->GetPuzzleDatas().empty()) {
            co_return Abandon(FailureKeys::EmptyModel, fmt::format("none of the parts of {} is a child of its root",
                                                                   ActivityData.Models[i].ModelName));
        }
    }

    FollowScreenOrientation();
    for (ILoadData* unit : models.Puzzle.GetLoadDataArray()) _queue.push_back(unit);

    co_await FixedStep{};
    _isStarted = true;
    // Before the state makes the part tiles, which are fitted to their names at the size that the hook gives them.
    ChangeFontSize();
    if (ActivityData.IsModelSpecific) {
        ActiveState<SinglePuzzleGameState>();
    } else {
        ActiveState<MultiPuzzleGameState>();
    }
    // Each part goes to its tile once it is weighed: the game's tiles are there by now.
    for (int i = 0; i < LoaderCount; ++i) StartRoutine(this, Loader());
}

Routine ModuleController::Loader() {
    // Once the game's first frame is drawn, so that its tiles are laid out: every part then goes to its tile at once.
    co_await EndOfFrame{};
    while (!_queue.empty()) {
        ILoadData* unit = _queue.front();
        _queue.pop_front();
        ++_loading;
        co_await unit->LoadData();
        --_loading;
    }
}

void ModuleController::ChangeFontSize() {
    Module::Core::Utilities::Text::ChangeFontSize(Object().GetScene().Top(), _accessibilityModel->ModulesFontSizeScaler,
                                                  ComponentScrollItemView::OnInitializeChangeFontSize(), *this);
}

void ModuleController::Release() {
    auto& models = GameElements::ModelManager::Instance();
    models.Silhouette.Dispose();
    models.Puzzle.Dispose();
    _queue.clear();
    // The flag holds for every orbit camera, the viewer's included.
    SmoothOrbitCam::OnUnblockUser();
    ModuleControllerBase::Release();
}

} // namespace VRK::Puzzle::Core
