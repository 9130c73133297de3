/*
 * Drives the quiz panel: paging between models, the banner with the asked part's name, and the
 * task that asks the questions. Controls from the panel and from its landscape and portrait
 * layouts are gathered into groups, so that the rest of the code treats them as one. The calls
 * build on each other: Initialize, Localize, InitializeModels, InitializeTask, StartGame, and at
 * the end Dispose. The shown model is a plain pointer into the list of pairs that the panel owns,
 * so the two are cleared together.
 */
#include "modules/quiz/quiz_panels.h"

#include "modules/framework/utilities/utilities.h"
#include "modules/quiz/module_controller.h"
#include "platform/render/screen.h"
#include "platform/scene/component_type.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas/canvas.h"
#include "ui/speech/selectable_text_to_speech_mediator.h"

namespace VRK::Quiz {

VRK_REGISTER_COMPONENT(ContentMultiQuizLabel);
VRK_REGISTER_COMPONENT(ContentMultiQuizLearn);
VRK_REGISTER_COMPONENT(ComponentSingleQuizPart);
VRK_REGISTER_COMPONENT(ComponentMultiQuizPart);
VRK_REGISTER_COMPONENT(ComponentSingleQuizLabel);
VRK_REGISTER_COMPONENT(ComponentMultiQuizLabel);
VRK_REGISTER_COMPONENT(ComponentSingleQuizLearn);
VRK_REGISTER_COMPONENT(ComponentMultiQuizLearn);

using namespace Module::Core::UIContent;

void QuizPanelController::Initialize() {
    ComponentControllerBase::Initialize();
    const QuizPanelView& view = View();
    std::vector<ComponentButton> prev;
    std::vector<ComponentButton> next;
    std::vector<Ref<Label>> texts;
    std::vector<Ref<Views::SelectableButtonTextEvent>> prevTexts;
    std::vector<Ref<Views::SelectableButtonTextEvent>> nextTexts;
    // Works for the panel's view and for a layout's view alike, since both name these members the
    // same; controls that a view lacks are left out.
    const auto add = [&](const auto& selector) {
        if (selector.ModelSelectPrevButton) prev.push_back(selector.ModelSelectPrevButton);
        if (selector.ModelSelectNextButton) next.push_back(selector.ModelSelectNextButton);
        if (selector.SelectedModelText) texts.push_back(selector.SelectedModelText);
        if (selector.ModelSelectPrevTextEvent) prevTexts.push_back(selector.ModelSelectPrevTextEvent);
        if (selector.ModelSelectNextTextEvent) nextTexts.push_back(selector.ModelSelectNextTextEvent);
    };
    // The panel's own buttons go in before those of the layouts. The order counts because the
    // Invoke methods press the first button of a group.
    add(view);
    // The landscape copy first, each time.
    for (const auto& layout : {view.Landscape, view.Portrait}) {
        if (layout) add(layout->View());
    }
    ModelSelectPrevButton = ContentButton(std::move(prev));
    ModelSelectNextButton = ContentButton(std::move(next));
    _selectedModelText = ContentText(std::move(texts));
    _modelSelectPrevText = ContentText(std::move(prevTexts));
    _modelSelectNextText = ContentText(std::move(nextTexts));
    // The banner is moved and scaled through the parent of its text. Without a text these
    // references stay null, and the animation and the resting rectangle do nothing.
    if (view.PartInfoText) {
        _parent = view.PartInfoText->Object().Parent();
        _rect = _parent ? _parent->Find<RectTransform>() : nullptr;
        // The group that fades the banner in is the nearest one above it.
        const Ref<SceneObject> above = _parent ? _parent->Parent() : nullptr;
        _canvas = above ? above->FindInParents<CanvasGroup>() : nullptr;
    }
}

void QuizPanelController::Localize(const Translations& translations) {
    // Kept for the model pairs, which are created later and localised then; Localize therefore has
    // to run before InitializeModels.
    _systemTranslations = translations;
    _modelSelectPrevText.SetText(TextOf(translations, "Quiz.Common.ModelPrevious"));
    _modelSelectNextText.SetText(TextOf(translations, "Quiz.Common.ModelNext"));
}

void QuizPanelController::InitializeModels(const std::vector<ModelQuizController*>& quizzes,
                                           const std::vector<ModelSilhouetteController*>& silhouettes) {
    ModelProgressControllers.clear();
    // Pairs are formed by position, so both lists must hold the models in the same order. The
    // shorter list decides: three quiz copies and two silhouettes give two pairs.
    for (std::size_t i = 0; i < quizzes.size() && i < silhouettes.size(); ++i) {
        auto& pair = ModelProgressControllers.emplace_back(
            std::make_unique<ModelProgressController>(*quizzes[i], *silhouettes[i]));
        pair->Localize(_systemTranslations);
    }
    ModelSelectPrevButton.AddListener(this, &QuizPanelController::ModelSelectPrevAction);
    ModelSelectNextButton.AddListener(this, &QuizPanelController::ModelSelectNextAction);
    EnableSelectButtons();
    if (!ModelProgressControllers.empty()) SelectModel(*ModelProgressControllers.front());
}

// Joins the asked parts of all models, in the order of the pairs, into one task, so a game runs
// across every model. InitializeModels must come first, or the task gets no parts.
void QuizPanelController::InitializeTask(int numberOfAttempts, bool hasBanner) {
    PartArray parts;
    for (const auto& model : ModelProgressControllers) {
        const PartArray own = model->ModelQuizController.GetQuizDataArray();
        parts.insert(parts.end(), own.begin(), own.end());
    }
    Task = std::make_shared<TaskController>(parts, numberOfAttempts);
    // Remembers whether the banner listeners were really attached, so that Dispose removes them
    // under the same condition.
    _hasBanner = hasBanner && View().PartInfoText;
    if (_hasBanner) {
        Task->NextTaskEvent.AddListener(this, &QuizPanelController::OnNextTaskAction);
        Task->EndGameEvent.AddListener(this, &QuizPanelController::OnEndGameAction);
    }
}

void QuizPanelController::StartGame() {
    if (Task) Task->CallTaskEvent();
}

void QuizPanelController::Dispose() {
    // The task is held by a shared pointer and may live on elsewhere, so the listeners come off
    // before the panel lets go of it.
    if (Task && _hasBanner) {
        Task->NextTaskEvent.RemoveListener(this, &QuizPanelController::OnNextTaskAction);
        Task->EndGameEvent.RemoveListener(this, &QuizPanelController::OnEndGameAction);
    }
    Task = nullptr;
    ModelSelectPrevButton.RemoveListener(this, &QuizPanelController::ModelSelectPrevAction);
    ModelSelectNextButton.RemoveListener(this, &QuizPanelController::ModelSelectNextAction);
    DisableSelectButtons();
    SelectedModelProgressController = nullptr;
    ModelProgressControllers.clear();
    // Ends a banner animation that is still running, so that it does not go on after the panel has
    // been closed.
    KillTweens(this);
}

void QuizPanelController::ResetAllModels() {
    for (const auto& model : ModelProgressControllers) model->ResetModel();
}

// Hides every model before showing the chosen one, so exactly one is active whichever was shown
// before, also when the same one is chosen again.
void QuizPanelController::SelectModel(ModelProgressController& model) {
    for (const auto& each : ModelProgressControllers) each->SetActiveModel(false);
    SelectedModelProgressController = &model;
    model.SetActiveModel(true);
    RefreshView();
}

// Finds the pair by the address of its quiz copy. When no pair matches, it returns false and the
// shown model stays as it was.
bool QuizPanelController::SelectModel(const ModelQuizController& model) {
    for (const auto& each : ModelProgressControllers) {
        if (&each->ModelQuizController == &model) {
            SelectModel(*each);
            return true;
        }
    }
    return false;
}

void QuizPanelController::RefreshView() {
    if (SelectedModelProgressController) _selectedModelText.SetText(SelectedModelProgressController->ModelInfo());
}

void QuizPanelController::SetSelectButtons(bool isInteractable) const {
    ModelSelectPrevButton.SetInteractable(isInteractable);
    ModelSelectNextButton.SetInteractable(isInteractable);
}

bool QuizPanelController::IsEnableSelectButtons() const {
    return ModelSelectPrevButton.GetInteractable() && ModelSelectNextButton.GetInteractable();
}

// Presses the first button instead of shifting the model directly, so that other listeners on the
// button run too, such as the review's ResetSelection. Nothing happens while paging is disabled or
// when there is no button.
void QuizPanelController::InvokeModelSelectPrev() {
    if (!IsEnableSelectButtons() || ModelSelectPrevButton.Buttons().empty()) return;
    ModelSelectPrevButton.Buttons().front().Invoke();
}

void QuizPanelController::InvokeModelSelectNext() {
    if (!IsEnableSelectButtons() || ModelSelectNextButton.Buttons().empty()) return;
    ModelSelectNextButton.Buttons().front().Invoke();
}

void QuizPanelController::ModelSelectPrevAction() {
    if (IsEnableSelectButtons()) ShiftModel(-1);
}

void QuizPanelController::ModelSelectNextAction() {
    if (IsEnableSelectButtons()) ShiftModel(1);
}

// Wraps around at both ends; adding count keeps the remainder from going negative. With three
// models, -1 from index 0 gives (0 - 1 + 3) % 3 = 2, and +1 from index 2 gives 6 % 3 = 0. If no
// model is selected, counting starts from index 0.
void QuizPanelController::ShiftModel(int step) {
    const auto count = static_cast<int>(ModelProgressControllers.size());
    if (count == 0) return;
    int shown = 0;
    for (int i = 0; i < count; ++i) {
        if (ModelProgressControllers[static_cast<std::size_t>(i)].get() == SelectedModelProgressController) shown = i;
    }
    SelectModel(*ModelProgressControllers[static_cast<std::size_t>((shown + step + count) % count)]);
}

// The text is set first because TaskToSpeech reads it back from the label. A null part empties the
// banner.
void QuizPanelController::OnNextTaskAction(PartRef part) {
    SetPartInfo(part ? part->ModelName : std::string());
    NextTaskAnimation();
    TaskToSpeech();
}

void QuizPanelController::OnEndGameAction(PartArray, PartArray, PartArray) {
    SetPartInfo({});
}

// An empty description also switches the background off, so that no bare plate stays on the
// screen, as after the last question.
void QuizPanelController::SetPartInfo(const std::string& description) {
    const QuizPanelView& view = View();
    if (view.PartInfoText) view.PartInfoText->SetText(description);
    if (view.PartInfoBackground) {
        if (description.empty()) {
            view.PartInfoBackground->SetEnabled(false);
        } else if (!view.PartInfoBackground->IsEnabled()) {
            view.PartInfoBackground->SetEnabled(true);
        }
    }
}

void QuizPanelController::NextTaskAnimation() {
    if (!_parent || !_rect) return;
    // A quick answer can bring the next question while the last animation still runs; two of them
    // would pull at the same scale and position.
    KillTweens(this);
    _parent->SetLocalScale(Vector3{0});
    // Starts half a screen height below the anchor, at y = -540 on a screen 1080 high, with no
    // size and fully transparent.
    _rect->SetAnchoredPosition({0, -0.5f * static_cast<float>(Service<Screen>().Size().y)});
    if (_canvas) _canvas->SetAlpha(0);
    // Grows in and fades in, holds large, then shrinks into its place below the anchor.
    Sequence sequence(this);
    sequence.Append(TweenScale(_parent, Vector3{2}, 0.3f));
    if (_canvas) sequence.Join(TweenAlpha(_canvas, 1.0f, 0.4f));
    // Scales from 2 to 2, which changes nothing to the eye: this step is the pause of 1.5 seconds
    // in which the name can be read.
    sequence.Append(TweenScale(_parent, Vector3{2}, 1.5f))
        .Append(TweenScale(_parent, Vector3{1}, 1.0f))
        .Join(TweenProperty(_rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                            Vector2{0, -BannerDrop}, 1.0f));
}

// Works out where the banner ends up, not where it is now, so the answer also holds in the middle
// of the animation. It is empty when the banner, its area or the canvas is missing.
std::optional<Rect> QuizPanelController::BannerRestingRect() const {
    const Ref<SceneObject> area = _rect ? _rect->Object().Parent() : nullptr;
    const Ref<RectTransform> areaRect = area ? area->Find<RectTransform>() : nullptr;
    const Ref<Canvas> canvas = _rect ? _rect->RootCanvas() : nullptr;
    if (!areaRect || !canvas) return std::nullopt;
    // Anchored at the top of its area, its pivot there too; the animation leaves it at its own size.
    const float scale = canvas->ScaleFactor();
    const Rect shown = areaRect->ScreenRect();
    // Banner sizes are in canvas units and the area is in screen pixels, hence the scale factor. A
    // banner 200 wide at scale 2 takes 400 pixels, and in an area 1000 wide it starts 300 from the
    // left edge.
    const Vector2 size = _rect->Size() * scale;
    const float top = shown.Max().y - BannerDrop * scale;
    return Rect{shown.x + (shown.width - size.x) / 2, top - size.y, size.x, size.y};
}

void QuizPanelController::TaskToSpeech() const {
    const auto module = Core::ModuleController::Instance();
    const auto* speech = module ? module->TextToSpeech() : nullptr;
    if (speech && View().PartInfoText) {
        // Formatting tags are stripped so that they are not read aloud.
        speech->PlayTTS(Module::Core::StringExtension::RemoveRichText(View().PartInfoText->Text()));
    }
}

// The two layouts always get opposite states, so that only the one for the current orientation is
// shown; a missing layout is skipped.
void QuizPanelBase::ShowLayout(bool isLandscape) {
    const QuizPanelView& view = View();
    if (view.Landscape) view.Landscape->SetStateComponent(isLandscape);
    if (view.Portrait) view.Portrait->SetStateComponent(!isLandscape);
}

} // namespace VRK::Quiz
