#include "modules/quiz/menu_state.h"

#include "core/services/device_info.h"
#include "modules/framework/kit/popups.h"
#include "modules/framework/orientation/screen_orientation_controller.h"
#include "modules/framework/utilities/utilities.h"
#include "modules/quiz/module_controller.h"
#include "modules/quiz/quiz_states.h"
#include "platform/render/screen.h"
#include "platform/scene/component_type.h"
#include "platform/scene/routine.h"
#include "platform/ui/rect_transform.h"
#include "viewer/camera/smooth_orbit_cam.h"

namespace VRK::Quiz {

using Module::Core::ScreenOrientationController;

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

    if (const auto orientation = ScreenOrientationController::Instance()) {
        orientation->AddLandscapeListener(this, &QuizMenuState::FitViewportBesideCard);
        orientation->AddPortraitListener(this, &QuizMenuState::FitViewportBesideCard);
    }
    if (MainCamera && Backdrop) {
        _mainClear = MainCamera->GetClearMode();
        MainCamera->SetClearMode(ClearMode::DepthOnly);
        Backdrop->Object().SetActive(true);
    }
    FitViewportBesideCard();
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
    if (const auto orientation = ScreenOrientationController::Instance()) {
        orientation->RemoveLandscapeListener(this, &QuizMenuState::FitViewportBesideCard);
        orientation->RemovePortraitListener(this, &QuizMenuState::FitViewportBesideCard);
    }
    StopRoutines(this);
    if (MainCamera) Module::Core::Utilities::Camera::ResetViewPort(*MainCamera);
    if (MainCamera && Backdrop) {
        MainCamera->SetClearMode(_mainClear);
        Backdrop->Object().SetActive(false);
    }
    StateControllerBase::ExitState();
}

void QuizMenuState::FitViewportBesideCard() {
    const auto& card = CQuizMenu->View().ComponentContent;
    if (!MainCamera || !card) return;
    const Vector2 screen(Service<Screen>().Size());
    // A phone turned sideways is as wide as a PC's screen, where a card at the bottom would leave the model a strip.
    const bool isBeside = !DeviceInfo::IsMobile() || screen.x > screen.y;
    if (DeviceInfo::IsMobile()) PlaceCard(*card, isBeside);
    Defer(this, EndOfFrame{}, [this, card, isBeside] {
        if (!MainCamera) return;
        const Rect shown = card->ScreenRect();
        const Vector2 screen(Service<Screen>().Size());
        Rect area{0, 0, 1, 1};
        if (isBeside) {
            area.x = std::min((shown.Max().x + shown.x) / screen.x, 1.0f);
            area.width = 1 - area.x;
        } else {
            area.y = std::min((shown.Max().y + shown.y) / screen.y, 1.0f);
            area.height = 1 - area.y;
        }
        MainCamera->SetViewport(area);
        // A phone's view is smaller than the distance of the camera was chosen for, which leaves the model small; the
        // play states fit it the same way.
        if (DeviceInfo::IsMobile() && SmoothOrbitCam) SmoothOrbitCam->AutoZoomOnTarget(false, false);
    });
}

void QuizMenuState::PlaceCard(RectTransform& card, bool isBeside) {
    const Vector2 at = card.AnchoredPosition();
    const float margin = std::max(std::abs(at.x), std::abs(at.y));
    card.SetAnchor(isBeside ? Anchor::Left : Anchor::Bottom);
    card.SetAnchoredPosition(isBeside ? Vector2(margin, 0) : Vector2(0, margin));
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
