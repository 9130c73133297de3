/*
 * Counts the placed parts of a puzzle and fills the texts of the play and result panels. In a
 * single game the placed part goes to one tally, which drives the progress and end events. In a
 * multi game it goes to the selected model's record first; that record's event then feeds the
 * tally over the paired models, and the last part ends the game. Widgets are gathered in
 * Initialize, so it has to run before Localize, and Localize before InitializeState, which hands
 * the translations on to the records. ReleaseState undoes InitializeState.
 */
#include "modules/puzzle/panels.h"

#include "modules/framework/utilities/utilities.h"
#include "modules/puzzle/hooks.h"
#include "modules/puzzle/module_controller.h"
#include "modules/puzzle/part.h"
#include "platform/scene/component_type.h"
#include "ui/speech/selectable_text_to_speech_mediator.h"
#include "ui/texts/click_text_event.h"

namespace VRK::Puzzle {

VRK_REGISTER_COMPONENT(ComponentSinglePuzzleGame);
VRK_REGISTER_COMPONENT(ContentMultiPuzzleGame);
VRK_REGISTER_COMPONENT(ComponentMultiPuzzleGame);
VRK_REGISTER_COMPONENT(ContentSinglePuzzleCompleted);
VRK_REGISTER_COMPONENT(ContentMultiPuzzleCompleted);
VRK_REGISTER_COMPONENT(ComponentSinglePuzzleCompleted);
VRK_REGISTER_COMPONENT(ComponentMultiPuzzleCompleted);
VRK_REGISTER_COMPONENT(ComponentPuzzleMenu);

using Module::Kit::TextOf;

// A null part, a part outside the task list and a part already counted all return false and change
// nothing, so callers can use the result to decide whether to announce progress. With tasks A and
// B, placing A, A, B gives true, false, true. IsComplete compares list sizes, so the task list has
// to name a part once. An empty task list is complete from the start.
bool PuzzleTally::Count(const PartRef& part) {
    if (!part || std::ranges::find(TaskList, part) == TaskList.end()) return false;
    if (std::ranges::find(CorrectAnswerList, part) != CorrectAnswerList.end()) return false;
    CorrectAnswerList.push_back(part);
    return true;
}

std::string SelectedPartTitle(const SystemTranslations& translations, std::string_view name) {
    return TextOf(translations, "Puzzle.Common.SelectedPart", name);
}

// Does nothing when there is no module controller or the application does not speak, so callers
// need not check. Rich text tags are stripped first, as they are meant for the label and not for
// the voice.
void Speak(const std::string& text) {
    const auto root = Core::ModuleController::Instance();
    if (const auto* speech = root ? root->TextToSpeech() : nullptr)
        speech->PlayTTS(Module::Core::StringExtension::RemoveRichText(text));
}

// The single game

void ComponentSinglePuzzleGameController::Initialize(ModelPuzzleController* model) {
    // A null model gives an empty task list, which reports 0 of 0 and already counts as complete.
    // The end is not raised from here; that takes a call to EndIfComplete.
    ModelController = model;
    Tally.Reset(model ? model->GetPuzzleDatas() : std::vector<PartRef>{});
    // Listeners must be attached before this call to receive the opening count, for instance 0 of
    // 5.
    ProgressEvent.Invoke(0, Tally.Total());
}

// Progress goes out before the end, so the last of three parts raises 3 of 3 on ProgressEvent and
// then on EndGameEvent. A part that the tally refuses raises no progress, but completion is still
// checked after it.
void ComponentSinglePuzzleGameController::ProgressCorrectAnswer(PartRef part) {
    // `part` is held by value: the end of the game leaves the state, which lets go of the records.
    if (Tally.Count(part)) ProgressEvent.Invoke(Tally.Correct(), Tally.Total());
    EndIfComplete();
}

void ComponentSinglePuzzleGameController::EndIfComplete() {
    if (Tally.IsComplete()) EndGameEvent.Invoke(Tally.Correct(), Tally.Total());
}

// The label's parent is taken as its pill. It is switched only when its state disagrees with the
// text: an active pill with empty text is hidden, a hidden pill with some text is shown, and the
// other two cases leave it alone. Without a title label nothing happens.
void ComponentSinglePuzzleGameController::SetTitle(const std::string& text) const {
    const auto& title = View().TitleText;
    if (!title) return;
    title->SetText(text);
    // Its pill goes with it, rather than stand empty.
    if (const auto pill = title->Object().Parent(); pill && pill->IsActiveSelf() == text.empty())
        pill->SetActive(!text.empty());
}

// Moves the pill rather than the label, so background and text travel together. The label's parent
// has to carry a RectTransform, since the result of Find is used directly.
void ComponentSinglePuzzleGame::Place(Vector2 at) const {
    const auto& title = View().TitleText;
    if (const auto pill = title ? title->Object().Parent() : nullptr)
        pill->Find<RectTransform>()->SetAnchoredPosition(at);
}

// The words spoken are read back from the label, so voice and screen agree; a view without a title
// label stays silent. Localize must have run, as the wording comes from the stored translations.
void ComponentSinglePuzzleGameController::SetSelectedPart(std::string_view name) const {
    SetTitle(SelectedPartTitle(_systemTranslations, name));
    if (View().TitleText) Speak(View().TitleText->Text());
}

// The multi game

namespace PuzzleGame {

// Holds plain references to the model and its ghost, so both must outlive the record. A new record
// starts in the look of an unfinished model, with an empty count.
ModelProgressController::ModelProgressController(VRK::Puzzle::ModelPuzzleController& model,
                                                 GameElements::ModelSilhouetteController& ghost)
    : ModelPairBase(model, ghost), PuzzleModel(model), GhostModel(ghost) {
    Tally.Reset(model.GetPuzzleDatas());
    ResetModel();
}

// The two progress texts are kept rather than shown, because ProgressInfo chooses between them
// anew at each refresh. The title is a pattern that takes the correct count and the total.
void ModelProgressController::Localize(const SystemTranslations& translations) {
    SetSelectedModelText(TextOf(translations, "Puzzle.Common.SelectedModel"));
    _progressTitle = TextOf(translations, "Puzzle.Common.ProgressTitle");
    _progressIsComplete = TextOf(translations, "Puzzle.Common.ProgressIsComplete");
}

// With 2 of 5 parts placed, the pattern is filled with 2 and 5; at 5 of 5 the fixed completion
// text replaces the numbers.
std::string ModelProgressController::ProgressInfo() const {
    return IsProgressComplete() ? _progressIsComplete
                                : Module::Kit::FormatText(_progressTitle, Tally.Correct(), Tally.Total());
}

// The part is counted before the event goes out, so a listener that asks for ProgressInfo already
// sees the new number. Parts of another model are not in this tally and raise nothing.
void ModelProgressController::ProgressCorrectAnswer(const PartRef& part) {
    if (!IsProgressComplete() && Tally.Count(part)) ProgressEvent.Invoke(part);
    // Runs after the listeners, which may have ended the whole game and dropped the panel's hold
    // on this record. The caller must therefore keep the record alive until this returns. Calling
    // it again on a finished model merely repeats the same two settings.
    if (IsProgressComplete()) CompleteModel();
}

// The look during play: the parts that are not part of the task are hidden and the ghost shows
// where to place the rest. It leaves the tally as it is.
void ModelProgressController::ResetModel() const {
    PuzzleModel.SetOtherPartsActive(false);
    GhostModel.SetSilhouette(GameElements::SilhouetteTypes::Normal);
}

// The reverse of ResetModel: the other parts come back and the ghost goes, so that the finished
// model stands whole.
void ModelProgressController::CompleteModel() const {
    PuzzleModel.SetOtherPartsActive(true);
    GhostModel.SetSilhouette(GameElements::SilhouetteTypes::None);
}

} // namespace PuzzleGame

// Binds the widgets of both layouts into shared wrappers, so that one SetText or listener serves
// landscape and portrait alike and turning the screen needs no refresh of the texts.
void ComponentMultiPuzzleGameController::Initialize() {
    ComponentControllerBase::Initialize();
    const auto& view = View();
    std::vector<const ContentMultiPuzzleGameView*> contents;
    // A scene may leave out a layout; what it lacks is skipped here and the wrappers hold the
    // other one's widgets.
    for (const auto& content : {view.Landscape, view.Portrait}) {
        if (content) contents.push_back(&content->View());
    }
    // The pointer to member names the field to collect, so one lambda serves the three labels. A
    // layout without that widget adds no entry, which keeps null references out of the wrapper.
    const auto labels = [&](Ref<Label> ContentMultiPuzzleGameView::*member) {
        std::vector<Ref<Label>> found;
        for (const auto* each : contents) {
            if (each->*member) found.push_back(each->*member);
        }
        return ContentText(found);
    };
    const auto buttons = [&](Ref<Button> ContentMultiPuzzleGameView::*member) {
        std::vector<ComponentButton> found;
        for (const auto* each : contents) {
            if (each->*member) found.emplace_back(each->*member);
        }
        return ContentButton(found);
    };
    const auto spoken = [&](Ref<Views::SelectableButtonTextEvent> ContentMultiPuzzleGameView::*member) {
        std::vector<Ref<Views::SelectableButtonTextEvent>> found;
        for (const auto* each : contents) {
            if (each->*member) found.push_back(each->*member);
        }
        return ContentText(found);
    };
    PartInfoText = labels(&ContentMultiPuzzleGameView::PartInfoText);
    SelectedModelText = labels(&ContentMultiPuzzleGameView::SelectedModelText);
    ProgressModelText = labels(&ContentMultiPuzzleGameView::ProgressModelText);
    ModelSelectPrevButton = buttons(&ContentMultiPuzzleGameView::ModelSelectPrevButton);
    ModelSelectNextButton = buttons(&ContentMultiPuzzleGameView::ModelSelectNextButton);
    ModelSelectPrevText = spoken(&ContentMultiPuzzleGameView::ModelSelectPrevTextEvent);
    ModelSelectNextText = spoken(&ContentMultiPuzzleGameView::ModelSelectNextTextEvent);
}

// Has to precede InitializeState: the records copy their wording from the stored translations when
// they are made and are not updated by a later call.
void ComponentMultiPuzzleGameController::Localize(const SystemTranslations& translations) {
    _systemTranslations = translations;
    ModelSelectPrevText.SetText(TextOf(translations, "Puzzle.Common.ModelPrevious"));
    ModelSelectNextText.SetText(TextOf(translations, "Puzzle.Common.ModelNext"));
}

// Models and ghosts are paired by index, so both managers must list them in the same order; where
// one list is longer, its surplus is ignored. The panel's task list joins those of the records:
// models of 3 and 4 parts give a total of 7.
void ComponentMultiPuzzleGameController::InitializeState(const ModelPuzzleManager& models,
                                                         const GameElements::ModelSilhouetteManager& ghosts) {
    ModelProgressControllers.clear();
    std::vector<PartRef> tasks;
    for (std::size_t i = 0; i < models.ModelControllers.size() && i < ghosts.ModelControllers.size(); ++i) {
        auto record = std::make_shared<Record>(*models.ModelControllers[i], *ghosts.ModelControllers[i]);
        record->Localize(_systemTranslations);
        for (const PartRef& part : record->Tally.TaskList) tasks.push_back(part);
        // Links the two levels of counting: a part newly counted by its model is passed on to the
        // tally over the whole game.
        record->ProgressEvent.AddListener(this, &ComponentMultiPuzzleGameController::CorrectAnswerAction);
        ModelProgressControllers.push_back(std::move(record));
    }
    Tally.Reset(std::move(tasks));
    ModelSelectPrevButton.AddListener(this, &ComponentMultiPuzzleGameController::ModelSelectPrevAction);
    ModelSelectNextButton.AddListener(this, &ComponentMultiPuzzleGameController::ModelSelectNextAction);
    // Comes after the records are localized, since selecting one shows and speaks its title. It
    // also hides the other models.
    if (!ModelProgressControllers.empty()) SelectModel(ModelProgressControllers.front().get());
    ProgressEvent.Invoke(0, Tally.Total());
}

// The listeners are removed so that a second game does not step twice for one press. The selection
// is a bare pointer into the records and is cleared before they go. The emptied tally counts as
// complete, so EndIfComplete should not be called again until InitializeState has refilled it.
void ComponentMultiPuzzleGameController::ReleaseState() {
    ModelSelectPrevButton.RemoveListener(this, &ComponentMultiPuzzleGameController::ModelSelectPrevAction);
    ModelSelectNextButton.RemoveListener(this, &ComponentMultiPuzzleGameController::ModelSelectNextAction);
    SelectedModelProgressController = nullptr;
    ModelProgressControllers.clear();
    Tally.Reset({});
}

// Clearing first makes this panel the sole listener, so repeated calls do not stack up and an
// earlier panel is no longer called.
void ComponentMultiPuzzleGameController::ConnectHooks() {
    Hooks& hooks = Service<Hooks>();
    hooks.SelectThisModel.Clear();
    hooks.SelectThisModel.AddListener(this, &ComponentMultiPuzzleGameController::SelectThisModel);
    hooks.ModelSelectButtonInteractable.Clear();
    hooks.ModelSelectButtonInteractable.AddListener(this,
                                                    &ComponentMultiPuzzleGameController::ModelSelectButtonInteractable);
}

// Only the selected model can take the part; a part of another model is refused by that record's
// tally.
void ComponentMultiPuzzleGameController::ProgressCorrectAnswer(PartRef part) {
    // Both are held through the whole chain, which may end the game and let go of the records.
    const auto selected =
        std::ranges::find(ModelProgressControllers, SelectedModelProgressController, &std::shared_ptr<Record>::get);
    // Nothing is selected before InitializeState or after ReleaseState, and a part that arrives
    // then is dropped.
    if (selected == ModelProgressControllers.end()) return;
    const std::shared_ptr<Record> record = *selected;
    record->ProgressCorrectAnswer(part);
}

// The text goes to both layouts at once, and the pill around each label is shown or hidden to
// match, as in the single game's SetTitle.
void ComponentMultiPuzzleGameController::SetPartInfo(const std::string& text) const {
    PartInfoText.SetText(text);
    for (const auto& label : PartInfoText.TextLabelArray) {
        if (const auto pill = label ? label->Object().Parent() : nullptr; pill && pill->IsActiveSelf() == text.empty())
            pill->SetActive(!text.empty());
    }
}

void ComponentMultiPuzzleGameController::SetSelectedPart(std::string_view name) const {
    SetPartInfo(SelectedPartTitle(_systemTranslations, name));
    Speak(PartInfoText.GetText());
}

// A part that belongs to none of the records leaves the selection as it was.
void ComponentMultiPuzzleGameController::SelectThisModel(ModelPuzzlePartController* part) {
    if (!part) return;
    if (Record* record = GetModelProgressController(*part)) SelectModel(record);
}

// Asks each model for the part's data and returns null when none has it. The pointer is owned by
// the record list and is valid until that list is cleared.
ComponentMultiPuzzleGameController::Record* ComponentMultiPuzzleGameController::GetModelProgressController(
    const ModelPuzzlePartController& part) const {
    Record* found = nullptr;
    for (const auto& record : ModelProgressControllers) {
        if (record->PuzzleModel.TryGetValue(part.Data.get())) found = record.get();
    }
    return found;
}

// A model without a record still gets its line, with an empty name.
std::string ComponentMultiPuzzleGameController::GetModelList(const ModelPuzzleManager& models) {
    std::string list;
    for (const auto& model : models.ModelControllers) {
        list += "- " + (model->Record() ? model->Record()->ModelName : std::string()) + "\n";
    }
    // Drops the line break after the last name, so two models A and B give "- A", a break and "-
    // B". The check matters because pop_back on an empty string is undefined.
    if (!list.empty()) list.pop_back();
    return list;
}

// Hides every model before showing the chosen one, so two are not visible together. The labels are
// refreshed before speaking, because the spoken words are read from them. A null record hides them
// all and leaves the texts unchanged.
void ComponentMultiPuzzleGameController::SelectModel(Record* record) {
    for (const auto& each : ModelProgressControllers) each->SetActiveModel(false);
    SelectedModelProgressController = record;
    if (record) record->SetActiveModel(true);
    RefreshView();
    Speak(SelectedModelText.GetText());
}

// Reached through a record's event, after that record has counted the part. With models of 3 and 4
// parts, finishing the first reports 3 of 7 and play goes on; at 7 of 7 the game ends.
void ComponentMultiPuzzleGameController::CorrectAnswerAction(PartRef part) {
    if (Tally.Count(part)) {
        ProgressEvent.Invoke(Tally.Correct(), Tally.Total());
        RefreshView();
    }
    // Kept last, since the listeners may release the state, which clears the tally and the
    // selection used above.
    if (Tally.IsComplete()) EndGameEvent.Invoke(Tally.Correct(), Tally.Total());
}

// Without a selection the labels keep their last texts.
void ComponentMultiPuzzleGameController::RefreshView() const {
    if (!SelectedModelProgressController) return;
    SelectedModelText.SetText(SelectedModelProgressController->ModelInfo());
    ProgressModelText.SetText(SelectedModelProgressController->ProgressInfo());
}

// The other layout is hidden first, so the two do not overlap. Either may be missing.
void ComponentMultiPuzzleGame::ScreenOrientationToLandscape() {
    if (View().Portrait) View().Portrait->HideComponent();
    if (View().Landscape) View().Landscape->ShowComponent();
}

void ComponentMultiPuzzleGame::ScreenOrientationToPortrait() {
    if (View().Landscape) View().Landscape->HideComponent();
    if (View().Portrait) View().Portrait->ShowComponent();
}

// The result screens

template <class TContent>
template <class Member>
std::vector<Member> PuzzleCompletedControllerBase<TContent>::Both(Member ContentPuzzleCompletedView::*member) const {
    // Yields up to two entries, landscape before portrait, leaving out a missing layout or an
    // unset widget.
    std::vector<Member> found;
    for (const auto& content : {this->View().Landscape, this->View().Portrait}) {
        if (content && content->View().*member) found.push_back(content->View().*member);
    }
    return found;
}

// RestartTextEvent must be built before the loop over the buttons, which appends the captions to
// it; Localize then writes button caption and spoken text in one call.
template <class TContent>
void PuzzleCompletedControllerBase<TContent>::Initialize() {
    Module::Core::ComponentControllerBase<ComponentPuzzleCompletedView<TContent>>::Initialize();
    PuzzleCompletedText = ContentText(Both(&ContentPuzzleCompletedView::PuzzleCompletedText));
    WellDoneText = ContentText(Both(&ContentPuzzleCompletedView::WellDoneText));
    CorrectAnswersText = ContentText(Both(&ContentPuzzleCompletedView::CorrectAnswersText));
    ResultText = ContentText(Both(&ContentPuzzleCompletedView::ResultText));
    ModelNameText = ContentText(Both(&ContentPuzzleCompletedView::ModelNameText));
    RestartTextEvent = ContentText(Both(&ContentPuzzleCompletedView::RestartTextEvent));
    std::vector<ComponentButton> restart;
    for (const auto& button : Both(&ContentPuzzleCompletedView::RestartPuzzleButton)) {
        restart.emplace_back(button);
        // The caption shows the words that are spoken.
        if (const auto text = button->Object().FindChild("Text")) {
            if (const auto caption = text->template Find<Label>()) RestartTextEvent.TextLabelArray.push_back(caption);
        }
    }
    RestartPuzzleButton = ContentButton(restart);
}

// The translations are kept for SetTime. As this writes the "well done" text, it has to run before
// SetTime, or the time would be overwritten.
template <class TContent>
void PuzzleCompletedControllerBase<TContent>::Localize(const SystemTranslations& translations) {
    _systemTranslations = translations;
    PuzzleCompletedText.SetText(TextOf(translations, "Puzzle.Completed.PuzzleCompleted"));
    WellDoneText.SetText(TextOf(translations, "Puzzle.Completed.WellDone"));
    CorrectAnswersText.SetText(TextOf(translations, "Puzzle.Completed.CorrectAnswers"));
    RestartTextEvent.SetText(TextOf(translations, "Puzzle.Completed.Restart"));
}

template <class TContent>
void PuzzleCompletedControllerBase<TContent>::SetTime(const std::string& time) const {
    // Takes the place of the "well done" text in the same label.
    WellDoneText.SetText(TextOf(_systemTranslations, "Puzzle.Completed.YouTook", time));
}

// Null when that layout is missing or has no content rectangle set, so the caller has to check.
template <class TContent>
Ref<RectTransform> PuzzleCompletedControllerBase<TContent>::ContentRect(bool isLandscape) const {
    const auto& content = isLandscape ? this->View().Landscape : this->View().Portrait;
    return content ? content->View().ComponentContent : nullptr;
}

// The member functions are defined in this source file, so other files can link only against the
// instantiations named here; a further content type needs its own line. Both is a member template,
// which these lines do not instantiate, so it can be called from this file alone.
template class PuzzleCompletedControllerBase<ContentSinglePuzzleCompleted>;
template class PuzzleCompletedControllerBase<ContentMultiPuzzleCompleted>;

namespace PuzzleCompleted {

// The game is over, so no tally is kept and the model is shown whole as soon as the record is
// made.
ModelProgressController::ModelProgressController(VRK::Puzzle::ModelPuzzleController& model,
                                                 GameElements::ModelSilhouetteController& ghost)
    : ModelPairBase(model, ghost), PuzzleModel(model), GhostModel(ghost) {
    CompleteModel();
}

void ModelProgressController::Localize(const SystemTranslations& translations) {
    SetSelectedModelText(TextOf(translations, "Puzzle.Common.SelectedModel"));
}

void ModelProgressController::CompleteModel() const {
    PuzzleModel.SetOtherPartsActive(true);
    GhostModel.SetSilhouette(GameElements::SilhouetteTypes::None);
}

} // namespace PuzzleCompleted

void ComponentMultiPuzzleCompletedController::Initialize() {
    PuzzleCompletedControllerBase::Initialize();
    SelectedModelText = ContentText(Both(&ContentPuzzleCompletedView::SelectedModelText));
    // The wrapper takes ComponentButton, so the plain button references are converted one by one.
    std::vector<ComponentButton> prev;
    for (const auto& button : Both(&ContentPuzzleCompletedView::ModelSelectPrevButton)) prev.emplace_back(button);
    std::vector<ComponentButton> next;
    for (const auto& button : Both(&ContentPuzzleCompletedView::ModelSelectNextButton)) next.emplace_back(button);
    ModelSelectPrevButton = ContentButton(prev);
    ModelSelectNextButton = ContentButton(next);
    ModelSelectPrevText = ContentText(Both(&ContentPuzzleCompletedView::ModelSelectPrevTextEvent));
    ModelSelectNextText = ContentText(Both(&ContentPuzzleCompletedView::ModelSelectNextTextEvent));
}

void ComponentMultiPuzzleCompletedController::Localize(const SystemTranslations& translations) {
    PuzzleCompletedControllerBase::Localize(translations);
    ModelSelectPrevText.SetText(TextOf(translations, "Puzzle.Common.ModelPrevious"));
    ModelSelectNextText.SetText(TextOf(translations, "Puzzle.Common.ModelNext"));
}

// Pairs by index as the play panel does. Localize must have run before, as the records take their
// titles from the stored translations. Selecting the first model then hides the others.
void ComponentMultiPuzzleCompletedController::InitializeState(const ModelPuzzleManager& models,
                                                              const GameElements::ModelSilhouetteManager& ghosts) {
    ModelProgressControllers.clear();
    for (std::size_t i = 0; i < models.ModelControllers.size() && i < ghosts.ModelControllers.size(); ++i) {
        auto record = std::make_shared<Record>(*models.ModelControllers[i], *ghosts.ModelControllers[i]);
        record->Localize(_systemTranslations);
        ModelProgressControllers.push_back(std::move(record));
    }
    ModelSelectPrevButton.AddListener(this, &ComponentMultiPuzzleCompletedController::ModelSelectPrevAction);
    ModelSelectNextButton.AddListener(this, &ComponentMultiPuzzleCompletedController::ModelSelectNextAction);
    if (!ModelProgressControllers.empty()) SelectModel(ModelProgressControllers.front().get());
}

void ComponentMultiPuzzleCompletedController::ReleaseState() {
    ModelSelectPrevButton.RemoveListener(this, &ComponentMultiPuzzleCompletedController::ModelSelectPrevAction);
    ModelSelectNextButton.RemoveListener(this, &ComponentMultiPuzzleCompletedController::ModelSelectNextAction);
    // Cleared before the records, which own what it points to.
    SelectedModelProgressController = nullptr;
    ModelProgressControllers.clear();
}

// Hides all models before showing the chosen one, and sets the title before it is read back for
// speaking.
void ComponentMultiPuzzleCompletedController::SelectModel(Record* record) {
    for (const auto& each : ModelProgressControllers) each->SetActiveModel(false);
    SelectedModelProgressController = record;
    if (record) {
        record->SetActiveModel(true);
        SelectedModelText.SetText(record->ModelInfo());
    }
    Speak(SelectedModelText.GetText());
}

// The menu

void ComponentPuzzleMenuController::Localize(const SystemTranslations& translations, const std::string& activityName,
                                             bool isModelSpecific) const {
    // Labels that the scene leaves unset are skipped one by one. The title joins the activity's
    // name and the kind of puzzle: an activity called Heart gives "Heart - " followed by the
    // single or the multi wording.
    const auto& view = View();
    if (view.CloseText) view.CloseText->SetText(TextOf(translations, "Puzzle.Menu.Close"));
    if (view.SelectPuzzleText) view.SelectPuzzleText->SetText(TextOf(translations, "Puzzle.Menu.SelectThePuzzle"));
    if (view.TitleText) {
        view.TitleText->SetText(
            activityName + " - " +
            TextOf(translations, isModelSpecific ? "Puzzle.Menu.PuzzleSingle" : "Puzzle.Menu.PuzzleMulti"));
    }
}

} // namespace VRK::Puzzle
