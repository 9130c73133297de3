#pragma once

#include "modules/framework/core/controllers.h"
#include "modules/framework/data/activity_data.h"
#include "modules/framework/ui/ui_components.h"
#include "modules/quiz/quiz_models.h"
#include "platform/scene/routine.h"
#include "ui/navigation/keyboard_navigation_mediator.h"
#include "ui/speech/hover_speech.h"
#include "ui/speech/selectable_text_to_speech_mediator.h"

namespace VRK::Quiz::Core {

using Module::Core::ModuleControllerBase;

/// The root of the quiz scene. It builds the activity record from the quiz that the user chose, loads both copies of
/// every model off the main thread, and then opens the menu; while the module runs it is where the states and panels
/// find what they share. When the quiz cannot be had (no such quiz, no details, a model missing or damaged) it tells
/// the user and goes home, and the scene's end takes everything it made with it.
class ModuleController final : public ModuleControllerBase {
public:
    /// The quiz scene's root, if one is loaded; none is ever made here.
    static Ref<ModuleController> Instance() { return ConnectInstance<ModuleController>(); }

    void Inject(Models::ContentModel& content, Models::LocalizationModel& localization, Services::ICacheService& cache,
                Models::AccessibilityModel& accessibility, Views::SelectableTextToSpeechMediator* speech,
                Views::KeyboardNavigationMediator* navigation);

    void Initialize() override;
    void Release() override;

    Module::Core::Data::ActivityDataObject ActivityData;

    /// Null where the application has no speech, or no keyboard navigation.
    Views::SelectableTextToSpeechMediator* TextToSpeech() const { return _selectableTextToSpeech; }
    Views::KeyboardNavigationMediator* KeyboardNavigation() const { return _keyboardNavigation; }
    const Ref<Views::TextToSpeechOnHoverUI>& TextToSpeechOnHover() const { return TextToSpeechOnHoverUiController; }
    /// The texts of the language that is chosen now.
    const Translations& SystemTranslations() const;
    /// Whether the models have been loaded and the first state entered.
    bool IsStarted() const { return _isStarted; }

    void CreateActivityData();
    /// Divides every text of the module by the modules' divisor, and has the answer buttons made later do the same.
    void ChangeFontSize();
    /// Plain texts to a whole size; nothing for a divisor of 1, or of 0 and below. The hook's handler dies with
    /// `owner`.
    static void ChangeFontSize(const SceneObject& top, float divisor, Owner& owner);

    // Set in the scene.
    Ref<Views::TextToSpeechOnHoverUI> TextToSpeechOnHoverUiController;
    Ref<Module::Core::UIComponent::ComponentObjectVisibility> ComponentViewModel;
    std::string ShaderSilhouette = "Silhouette";

private:
    Routine LoadModels();

    Models::ContentModel* _contentModel = nullptr;
    Models::LocalizationModel* _localizationModel = nullptr;
    Services::ICacheService* _cacheService = nullptr;
    Models::AccessibilityModel* _accessibilityModel = nullptr;
    Views::SelectableTextToSpeechMediator* _selectableTextToSpeech = nullptr;
    Views::KeyboardNavigationMediator* _keyboardNavigation = nullptr;

    std::vector<std::shared_ptr<Module::Bundle::ICurrentObjectHandler>> _silhouetteHandlers;
    std::vector<std::shared_ptr<Module::Bundle::ICurrentObjectHandler>> _quizHandlers;
    bool _isStarted = false;

    VRK_COMPONENT(ModuleController, ModuleControllerBase, TextToSpeechOnHoverUiController, ComponentViewModel,
                  ShaderSilhouette)
};

} // namespace VRK::Quiz::Core
