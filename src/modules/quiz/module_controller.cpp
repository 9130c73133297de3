/*
 * Brings the quiz up from its injected services to its first state. Initialize builds the activity
 * record and starts a routine that loads the silhouette copies, then the quiz copies, wraps them
 * in controllers held by the shared ModelManager and opens the menu. Inject has to run first,
 * because these steps dereference the pointers it stores. A failure at any of the steps goes
 * through Abandon and the menu is not opened; Release empties the manager again.
 */
#include "modules/quiz/module_controller.h"

#include "content/cache/cache_service.h"
#include "content/catalogue/content_model.h"
#include "content/localization/localization_model.h"
#include "content/popups/failure_keys.h"
#include "modules/framework/kit/ui_states.h"
#include "modules/framework/utilities/utilities.h"
#include "modules/quiz/menu_state.h"
#include "platform/scene/component_type.h"
#include "platform/ui/text/label.h"
#include "ui/accessibility/accessibility_model.h"
#include "ui/speech/hover_speech.h"
#include "viewer/camera/smooth_orbit_cam.h"
#include "viewer/loading/load_asset_command.h"

namespace VRK::Quiz::Core {

VRK_REGISTER_COMPONENT(ModuleController, "Quiz.ModuleController");

// Keeps addresses and owns nothing, so the services must outlive their use here. The last two
// arguments are pointers because they may be null.
void ModuleController::Inject(Models::ContentModel& content, Models::LocalizationModel& localization,
                              Services::ICacheService& cache, Models::AccessibilityModel& accessibility,
                              Views::SelectableTextToSpeechMediator* speech,
                              Views::KeyboardNavigationMediator* navigation) {
    _contentModel = &content;
    _localizationModel = &localization;
    _cacheService = &cache;
    _accessibilityModel = &accessibility;
    _selectableTextToSpeech = speech;
    _keyboardNavigation = navigation;
}

const Translations& ModuleController::SystemTranslations() const {
    return _localizationModel->CurrentSystemTranslations();
}

void ModuleController::Initialize() {
    ModuleControllerBase::Initialize();
    try {
        CreateActivityData();
    } catch (const Module::Core::Data::ActivityDataError& failure) {
        // Returns before the routine starts, so no model is loaded from a record that could not be
        // built.
        return Abandon(failure.Key, failure.what());
    }
    StartRoutine(this, LoadModels());
}

// The record is assigned only once the builder has returned; if it throws, ActivityData stays as
// it was.
void ModuleController::CreateActivityData() {
    ActivityData = Module::Core::Data::ActivityDataBuilder(*_contentModel, *_localizationModel, *_cacheService).Quiz();
}

Routine ModuleController::LoadModels() {
    std::vector<Path> files;
    for (const auto& model : ActivityData.Models) files.push_back(model.FileHash);
    // One after the other, so that the second copy shares the bundle that the first has just read.
    co_await Module::Core::Model::ModelControllerBase::LoadHandlers(files, _silhouetteHandlers);
    // Files, records and handlers share one index throughout. Checking the bundles here ends the
    // routine before the second copies are loaded for a quiz that cannot be shown.
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!_silhouetteHandlers[i]->AssetBundle()) {
            Abandon(Commands::ModelFailureOf(files[i]),
                    fmt::format("the model {} cannot be loaded", files[i].filename().string()));
            co_return;
        }
    }
    co_await Module::Core::Model::ModelControllerBase::LoadHandlers(files, _quizHandlers);

    const Ref<SceneObject> parent =
        ComponentViewModel ? Ref<SceneObject>(&ComponentViewModel->Transform()) : Ref<SceneObject>(&Object());
    auto& models = ModelManager::Instance();
    // The manager is shared, so controllers left in it would shift the new ones away from the
    // index of their record.
    models.Silhouette.Dispose();
    models.Quiz.Dispose();
    for (std::size_t i = 0; i < files.size(); ++i) {
        // A pointer into ActivityData.Models, so that vector must not be resized or replaced while
        // the controllers may still use it.
        const auto* record = &ActivityData.Models[i];
        models.Silhouette.ModelControllers.push_back(std::make_unique<ModelSilhouetteController>(
            parent, record, ShaderSilhouette, std::move(_silhouetteHandlers[i])));
        models.Quiz.ModelControllers.push_back(
            std::make_unique<ModelQuizController>(parent, record, std::move(_quizHandlers[i])));
        // A loaded bundle does not yet mean a usable copy, so both are checked again. Controllers
        // already added stay in the manager until Release disposes of them.
        if (!models.Silhouette.ModelControllers.back()->HasCopy() || !models.Quiz.ModelControllers.back()->HasCopy()) {
            Abandon(FailureKeys::Model, fmt::format("the model {} cannot be shown", files[i].filename().string()));
            co_return;
        }
    }

    FollowScreenOrientation();
    // Set before the menu is entered, so code that runs during its entry already sees the module
    // as started.
    _isStarted = true;
    ActiveState<QuizMenuState>();
    // Comes after the menu's entry, when the menu's texts have been set.
    ChangeFontSize();
}

void ModuleController::ChangeFontSize() {
    ChangeFontSize(Object().GetScene().Top(), _accessibilityModel->ModulesFontSizeScaler, *this);
}

void ModuleController::ChangeFontSize(const SceneObject& top, float divisor, Owner& owner) {
    Module::Core::Utilities::Text::ChangeFontSize(
        top, divisor, Module::Core::ComponentSelectButton::OnInitializeChangeFontSize(), owner);
}

// The controllers go first, while the activity record whose entries they were given still exists.
void ModuleController::Release() {
    auto& models = ModelManager::Instance();
    models.Silhouette.Dispose();
    models.Quiz.Dispose();
    // The flag holds for every orbit camera, the viewer's included.
    SmoothOrbitCam::OnUnblockUser();
    ModuleControllerBase::Release();
}

} // namespace VRK::Quiz::Core
