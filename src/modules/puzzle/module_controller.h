#pragma once

#include <deque>

#include "modules/framework/core/controllers.h"
#include "modules/framework/data/activity_data.h"
#include "modules/framework/kit/texts.h"
#include "modules/framework/ui/ui_components.h"
#include "modules/puzzle/models.h"
#include "ui/fwd.h"

namespace VRK::Puzzle::Core {

/// The root of the puzzle scene. It builds the activity from the puzzle that the user chose, loads both copies of
/// every model off the main thread, has the best side of every part found three parts at a time, and enters the
/// first game. The states and panels find what they share here. A puzzle that cannot be had (none chosen, a model
/// missing or damaged, a model without parts) is told to the user, and the module goes home.
class ModuleController final : public Module::Core::ModuleControllerBase {
public:
    static Ref<ModuleController> Instance() { return ConnectInstance<ModuleController>(); }

    void Inject(Models::ContentModel& content, Models::LocalizationModel& localization, Services::ICacheService& cache,
                Models::AccessibilityModel& accessibility, Views::SelectableTextToSpeechMediator* speech);

    void Initialize() override;
    void Release() override;

    Module::Core::Data::ActivityDataObject ActivityData;

    const Module::Kit::SystemTranslations& SystemTranslations() const;
    /// Null where the application does not speak.
    Views::SelectableTextToSpeechMediator* TextToSpeech() const { return _selectableTextToSpeech; }
    /// Whether the models are there and the first game has been entered.
    bool IsStarted() const { return _isStarted; }
    /// Parts whose best side is still being found.
    std::size_t LoadingCount() const { return _queue.size() + _loading; }

    // Set in the scene.
    Ref<Module::Core::UIComponent::ComponentObjectVisibility> ComponentViewModel;
    std::string ShaderSilhouette = "Silhouette";
    std::string ShaderShadowWithStencil = "Standard";

private:
    Routine LoadModels();
    Routine Loader();
    void ChangeFontSize();

    Models::ContentModel* _contentModel = nullptr;
    Models::LocalizationModel* _localizationModel = nullptr;
    Services::ICacheService* _cacheService = nullptr;
    Models::AccessibilityModel* _accessibilityModel = nullptr;
    Views::SelectableTextToSpeechMediator* _selectableTextToSpeech = nullptr;

    std::vector<std::shared_ptr<Module::Bundle::ICurrentObjectHandler>> _silhouetteHandlers;
    std::vector<std::shared_ptr<Module::Bundle::ICurrentObjectHandler>> _puzzleHandlers;
    std::deque<ILoadData*> _queue;
    std::size_t _loading = 0;
    bool _isStarted = false;

    VRK_COMPONENT(ModuleController, ModuleControllerBase, ComponentViewModel, ShaderSilhouette, ShaderShadowWithStencil)
};

} // namespace VRK::Puzzle::Core
