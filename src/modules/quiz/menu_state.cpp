/*
 * Opens the quiz menu and leads from it into the play states. Entering shows the card and popups,
 * binds the buttons by whether the activity covers one model or several, and fills in the texts;
 * leaving undoes these bindings and puts the models back. With several models, entry and each
 * change of screen orientation ask for a fit at the end of the frame, which lines the models up
 * and then zooms the camera. The quiz and silhouette copies of a model share an index in
 * ModelManager and are moved together.
 */
#include "modules/quiz/menu_state.h"

#include "core/services/device_info.h"
#include "core/util/scene_object_extension.h"
#include "modules/framework/kit/popups.h"
#include "modules/framework/orientation/screen_orientation_controller.h"
#include "modules/quiz/module_controller.h"
#include "modules/quiz/quiz_states.h"
#include "platform/scene/component_type.h"
#include "platform/scene/routine.h"
#include "viewer/camera/smooth_orbit_cam.h"

namespace VRK::Quiz {

using Module::Core::ScreenOrientationController;

VRK_REGISTER_COMPONENT(ComponentQuizMenu);
VRK_REGISTER_COMPONENT(QuizMenuState);

// Labels that the scene leaves unset are skipped. The title joins the activity's name and the kind
// of quiz with " - ", so an activity called "Heart" gives "Heart - " followed by the translated
// text.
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

// Throws when either component is absent, so the other methods use both without a check.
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
    // Kept in a field because ExitState must remove the same pair of listeners that is added here,
    // and picks it by this value.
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
    // The list is shown for several models only, and again on each entry until the user has
    // confirmed it once.
    if (_isTutorial && !_isModelSpecific && !models.empty()) {
        popup.ShowInfo(GetModelList(models), [this] { OnModelListConfirmed(); });
    }
    // With no question in any model the popup's callback closes the module, the same way out as
    // the close button.
    if (!HasTasks()) popup.ShowError([this] { CloseModule(); });

    _modelBesideCard.Show(CQuizMenu->View().ComponentContent, MainCamera, SmoothOrbitCam, Backdrop);
    if (!_isModelSpecific) {
        if (const auto orientation = ScreenOrientationController::Instance()) {
            orientation->AddLandscapeListener(this, &QuizMenuState::FitModelsInView);
            orientation->AddPortraitListener(this, &QuizMenuState::FitModelsInView);
        }
        FitModelsInView();
    }
}

// The orientation listeners are removed for a single model too, although EnterState adds them only
// for several.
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
    if (const auto orientation = ScreenOrientationController::Instance()) {
        orientation->RemoveLandscapeListener(this, &QuizMenuState::FitModelsInView);
        orientation->RemovePortraitListener(this, &QuizMenuState::FitModelsInView);
    }
    // Stopped before the models go back to the middle; a fit still waiting for the end of the
    // frame would otherwise spread them again after the menu has been left.
    StopRoutines(this);
    StandModelsApart(false);
    StateControllerBase::ExitState();
}

void QuizMenuState::FitModelsInView() {
    // At the end of the frame, after the view beside the card has taken its new shape, and in place of the fit that it
    // made for the models standing in one place.
    Defer(this, EndOfFrame{}, [this] {
        // The row has to stand before the zoom, which fits the camera to the models where they are
        // at that moment.
        StandModelsApart(true);
        if (SmoothOrbitCam) SmoothOrbitCam->AutoZoomOnTarget(false, false);
    });
}

void QuizMenuState::StandModelsApart(bool isApart) const {
    auto& models = ModelManager::Instance();
    // The shorter of the two lists sets the count, so that every index below is valid in both.
    const std::size_t count = std::min(models.Quiz.ModelControllers.size(), models.Silhouette.ModelControllers.size());
    // Each model's two copies, which stand in one place.
    const auto containers = [&](std::size_t i) {
        return std::array{models.Quiz.ModelControllers[i]->CurrentObjectHandler().ModelContainer(),
                          models.Silhouette.ModelControllers[i]->CurrentObjectHandler().ModelContainer()};
    };
    // Runs for both values of isApart. A new row is thus measured from the middle, and repeated
    // calls, as after each turn of the screen, do not add their shifts together.
    for (std::size_t i = 0; i < count; ++i) {
        for (const Ref<SceneObject>& container : containers(i))
            if (container) container->SetLocalPosition({});
    }
    // From here on there are at least two models, so the search for the widest one below never
    // meets an empty list.
    if (!isApart || count < 2) return;
    // A play state leaves only the model that it showed last.
    for (std::size_t i = 0; i < count; ++i) {
        models.Quiz.ModelControllers[i]->SetVisible(true);
        models.Silhouette.ModelControllers[i]->SetVisible(true);
    }

    // Across the view as the camera looks now, level with the ground, from the left; from the top down a view much
    // taller than wide, which a row would leave far away.
    const bool isTall = MainCamera && MainCamera->Aspect() < 0.75f;
    Vector3 across = MainCamera ? MainCamera->Object().Rotation() * (isTall ? Axis::Up : Axis::Right) : Axis::Right;
    // Dropping the height keeps the row level when the camera is tilted. A tall view keeps it,
    // since its row follows the camera's up direction.
    if (!isTall) across.y = 0;
    // Brought back to length 1, because widths and shifts are measured along it. A direction that
    // is almost zero cannot be normalized, so the fixed right axis takes its place.
    across = glm::length(across) > 1e-4f ? glm::normalize(across) : Axis::Right;
    std::vector<float> widths;
    std::vector<float> middles;
    for (std::size_t i = 0; i < count; ++i) {
        // Only the quiz copy is measured; the silhouette copy gets the same shift and so stays on
        // top of it.
        const Ref<SceneObject> container = containers(i)[0];
        const Bounds bounds = container ? SceneObjectExtension::GetBounds(*container) : Bounds{};
        const Vector3 size = bounds.Size();
        // The extent of the axis-aligned box along the row, whichever way the row points. A size
        // of (2, 1, 4) along (0.6, 0, 0.8) gives 1.2 + 3.2 = 4.4.
        widths.push_back(glm::dot(glm::abs(size), glm::abs(across)));
        // Where the box's centre lies along the row now, which need not be the container's own
        // position.
        middles.push_back(glm::dot(bounds.Center(), across));
    }
    // The space between neighbours is 15 % of the widest model, so it grows with the models' size.
    const float gap = 0.15f * *std::ranges::max_element(widths);
    float total = gap * static_cast<float>(count - 1);
    for (const float width : widths) total += width;
    // The row is centred on zero. Widths 2 and 4 give a gap of 0.6 and a total of 6.6: the row
    // starts at -3.3, the centres land at -2.3 and 1.3, and it ends at 3.3.
    float left = -total / 2;
    for (std::size_t i = 0; i < count; ++i) {
        // Taking off the present middle puts the box's centre, not the container's origin, on its
        // place; the position across the row is unchanged.
        const Vector3 shift = across * (left + widths[i] / 2 - middles[i]);
        for (const Ref<SceneObject>& container : containers(i))
            if (container) container->SetPosition(container->Position() + shift);
        left += widths[i] + gap;
    }
}

// The only place that clears the flag, so a list left unconfirmed comes back with the next entry.
void QuizMenuState::OnModelListConfirmed() {
    _isTutorial = false;
}

void QuizMenuState::CloseModule() {
    Module().CloseModule(ModuleEntryPoint);
}

// The four handlers from here on differ only in the state they open; EnterState binds the two that
// fit the activity.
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

// The line break goes before each entry but the first. "Heart" and "Lung" give two lines, "-
// Heart" and "- Lung"; no models give an empty text.
std::string QuizMenuState::GetModelList(const std::vector<ModelQuizController*>& models) {
    std::string list;
    for (const auto* model : models) {
        if (!list.empty()) list += '\n';
        list += "- " + model->Data().ModelName();
    }
    return list;
}

// Adds up the questions of all quiz models, so one model with questions is enough, and a quiz
// without models counts as having none.
bool QuizMenuState::HasTasks() {
    std::size_t count = 0;
    for (const auto* model : ModelManager::Instance().Quiz.Controllers()) count += model->GetQuizDataArray().size();
    return count > 0;
}

} // namespace VRK::Quiz
