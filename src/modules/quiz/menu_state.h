#pragma once

#include "core/screens/module_entry_point.h"
#include "modules/framework/component/component_base.h"
#include "modules/framework/kit/menu_card.h"
#include "modules/fwd.h"
#include "modules/quiz/quiz_models.h"
#include "platform/render/camera.h"
#include "viewer/fwd.h"

namespace VRK::Quiz {

struct ComponentQuizMenuView {
    Module::Core::UIComponent::ComponentButton CloseButton;
    Module::Core::UIComponent::ComponentButton SelectPartQuizButton;
    Module::Core::UIComponent::ComponentButton SelectLabelingQuizButton;
    Ref<Label> CloseText;
    Ref<Label> TitleText;
    Ref<Label> SelectPartQuizText;
    Ref<Label> SelectLabelingQuizText;
    /// The card, beside which the model is shown.
    Ref<RectTransform> ComponentContent;

    VRK_RECORD(ComponentQuizMenuView, (), CloseButton, SelectPartQuizButton, SelectLabelingQuizButton, CloseText,
               TitleText, SelectPartQuizText, SelectLabelingQuizText, ComponentContent)
};

class ComponentQuizMenuController : public Module::Core::ComponentControllerBase<ComponentQuizMenuView> {
public:
    void Localize(const Translations& translations, const std::string& activityName, bool isModelSpecific);
};

/// The quiz's title and its three ways on: find the part, find the name, close.
class ComponentQuizMenu final
    : public Module::Core::ComponentVCBase<ComponentQuizMenuView, ComponentQuizMenuController> {
    VRK_COMPONENT(ComponentQuizMenu, ComponentVCBase)
};

/// The first state of the quiz and the one that every run returns to. It chooses the single-model or the multi-model
/// play states from the activity, lists the models of a quiz over several once, and ends the module through an error
/// popup when there is nothing to ask.
class QuizMenuState final : public Module::Core::StateControllerBase {
public:
    void Initialize() override;
    void EnterState() override;
    void ExitState() override;

    void ActiveSingleQuizPartState();
    void ActiveSingleQuizLabelState();
    void ActiveMultiQuizPartState();
    void ActiveMultiQuizLabelState();

    /// "- <name>" a line, without a line break after the last.
    static std::string GetModelList(const std::vector<ModelQuizController*>& models);
    /// Whether the quiz models together ask anything.
    static bool HasTasks();

    Ref<Module::Common::ModuleEntryPoint> ModuleEntryPoint;
    Ref<VRK::Camera> MainCamera;
    /// Fits the model into what the card leaves of a phone's screen.
    Ref<VRK::SmoothOrbitCam> SmoothOrbitCam;
    /// Draws the stage behind the whole screen while the model takes only a part of it.
    Ref<VRK::Camera> Backdrop;

private:
    void CloseModule();
    void OnModelListConfirmed();
    /// The models of a quiz over several stand side by side across the view while the menu shows them, each at the
    /// size at which it was placed, and go back to the middle for the play states, which show one at a time.
    void StandModelsApart(bool isApart) const;
    /// Takes the row of models into the camera's view on a PC, whose menu does not fit the camera as a phone's does.
    void FitModelsInView();
    Ref<ComponentQuizMenu> CQuizMenu;
    Ref<ComponentPopup> CPopup;
    bool _isTutorial = true;
    bool _isModelSpecific = true;
    Module::Kit::ModelBesideCard _modelBesideCard;

    VRK_COMPONENT(QuizMenuState, StateControllerBase, ModuleEntryPoint, MainCamera, SmoothOrbitCam, Backdrop)
};

} // namespace VRK::Quiz
