#include "modules/quiz/menu_state.h"

#include "modules/framework/kit/popups.h"
#include "modules/quiz/module_controller.h"
#include "modules/quiz/quiz_states.h"
#include "platform/scene/component_type.h"

namespace VRK::Quiz {

VRK_REGISTER_COMPONENT(ComponentQuizMenu);
VRK_REGISTER_COMPONENT(QuizMenuState);

void ComponentQuizMenuController::Localize(const Translations& translations, const std::string& activityName,
                                           bool isModelSpecific) {
    const auto& view = View();
    const auto set = [&](const Ref<Label>& label, std::string_view key) {
        if (label) label->SetText(TextOf(translations, key));
    };
    set(view.CloseText, "Quiz.Menu.Close");
    set(view.SelectPartQuizText, "Quiz.Menu.SelectThePart");
    set(view.SelectLabelingQuizText, "Quiz.Menu.SelectTheName");
    if (view.TitleText) {
        view.TitleText->SetText(activityName + " - " +
                                TextOf(translations, isModelSpecific ? "Quiz.Menu.QuizSingle" : "Quiz.Menu.QuizMulti"));
    }
}

void QuizMenuState::Initialize() {
    StateControllerBase::Initialize();
    CQuizMenu = Module().Get<ComponentQuizMenu>();
    CPopup = Module().Get<ComponentPopup>();
    if (!CQuizMenu || !CPopup) throw Error("The quiz scene has no menu or no popups");
}

void QuizMenuState::EnterState() {
    StateControllerBase::EnterState();
    CQuizMenu->SetStateComponent(true);
    CPopup->SetStateComponent(true);
    // A run may have ended with a part still lit, such as the last one looked at in a review.
    for (const auto& silhouette : ModelManager::Instance().Silhouette.ModelControllers)
        silhouette->AssignSilhouetteTypeOfNone();

    const auto module = Core::ModuleController::Instance();
    _isModelSpecific = module->ActivityData.IsModelSpecific;
    const auto& view = CQuizMenu->View();
    view.CloseButton.AddListener(this, &QuizMenuState::CloseModule);
    if (_isModelSpecific) {
        view.SelectPartQuizButton.AddListener(this, &QuizMenuState::ActiveSingleQuizPartState);
        view.SelectLabelingQuizButton.AddListener(this, &QuizMenuState::ActiveSingleQuizLabelState);
    } else {
        view.SelectPartQuizButton.AddListener(this, &QuizMenuState::ActiveMultiQuizPartState);
        view.SelectLabelingQuizButton.AddListener(this, &QuizMenuState::ActiveMultiQuizLabelState);
    }
    const Translations& translations = module->SystemTranslations();
    CQuizMenu->Controller().Localize(translations, module->ActivityData.ActivityName, _isModelSpecific);

    auto& popup = CPopup->Controller();
    popup.Reset();
    popup.Localize(translations);
    const auto models = ModelManager::Instance().Quiz.Controllers();
    if (_isTutorial && !_isModelSpecific && !models.empty()) {
        popup.ShowInfo(GetModelList(models), [this] { OnModelListConfirmed(); });
    }
    if (!HasTasks()) popup.ShowError([this] { CloseModule(); });

    _modelBesideCard.Show(CQuizMenu->View().ComponentContent, MainCamera, SmoothOrbitCam, Backdrop);
}

void QuizMenuState::ExitState() {
    CQuizMenu->SetStateComponent(false);
    CPopup->SetStateComponent(false);
    const auto& view = CQuizMenu->View();
    view.CloseButton.RemoveListener(this, &QuizMenuState::CloseModule);
    if (_isModelSpecific) {
        view.SelectPartQuizButton.RemoveListener(this, &QuizMenuState::ActiveSingleQuizPartState);
        view.SelectLabelingQuizButton.RemoveListener(this, &QuizMenuState::ActiveSingleQuizLabelState);
    } else {
        view.SelectPartQuizButton.RemoveListener(this, &QuizMenuState::ActiveMultiQuizPartState);
        view.SelectLabelingQuizButton.RemoveListener(this, &QuizMenuState::ActiveMultiQuizLabelState);
    }
    _modelBesideCard.Hide();
    StateControllerBase::ExitState();
}

void QuizMenuState::OnModelListConfirmed() {
    _isTutorial = false;
}

void QuizMenuState::CloseModule() {
    Module().CloseModule(ModuleEntryPoint);
}

void QuizMenuState::ActiveSingleQuizPartState() {
    ActiveState<SingleQuizPartState>();
}

void QuizMenuState::ActiveSingleQuizLabelState() {
    ActiveState<SingleQuizLabelState>();
}

void QuizMenuState::ActiveMultiQuizPartState() {
    ActiveState<MultiQuizPartState>();
}

void QuizMenuState::ActiveMultiQuizLabelState() {
    ActiveState<MultiQuizLabelState>();
}

std::string QuizMenuState::GetModelList(const std::vector<ModelQuizController*>& models) {
    std::string list;
    for (const auto* model : models) {
        if (!list.empty()) list += '\n';
        list += "- " + model->Data().ModelName();
    }
    return list;
}

bool QuizMenuState::HasTasks() {
    std::size_t count = 0;
    for (const auto* model : ModelManager::Instance().Quiz.Controllers()) count += model->GetQuizDataArray().size();
    return count > 0;
}

} // namespace VRK::Quiz
