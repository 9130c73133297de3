#pragma once

#include "modules/framework/component/component_base.h"
#include "modules/framework/kit/texts.h"
#include "modules/framework/model/model_pair.h"
#include "modules/puzzle/models.h"
#include "ui/fwd.h"

/// The panels of the play and result screens: the counting of placed parts, over one model or several, and the
/// summary at the end. The single and multi panels share what they show alike; each class holds only its own part.
namespace VRK::Puzzle {

using Module::Core::UIComponent::ComponentButton;
using Module::Core::UIContent::ContentButton;
using Module::Core::UIContent::ContentText;
using Module::Kit::SystemTranslations;

/// The placed parts of a game, counted once each.
class PuzzleTally {
public:
    void Reset(std::vector<PartRef> tasks) {
        TaskList = std::move(tasks);
        CorrectAnswerList.clear();
    }
    /// Whether it counted the part now.
    bool Count(const PartRef& part);
    bool IsComplete() const { return CorrectAnswerList.size() >= TaskList.size(); }
    int Correct() const { return static_cast<int>(CorrectAnswerList.size()); }
    int Total() const { return static_cast<int>(TaskList.size()); }

    std::vector<PartRef> TaskList;
    std::vector<PartRef> CorrectAnswerList;
};

/// The title of a selected part, spoken too.
std::string SelectedPartTitle(const SystemTranslations& translations, std::string_view name);
void Speak(const std::string& text);

// The single game

struct ComponentSinglePuzzleGameView {
    Ref<Label> TitleText;
    VRK_RECORD(ComponentSinglePuzzleGameView, (), TitleText)
};

class ComponentSinglePuzzleGameController final
    : public Module::Core::ComponentControllerBase<ComponentSinglePuzzleGameView> {
public:
    void Localize(const SystemTranslations& translations) { _systemTranslations = translations; }
    void Initialize(ModelPuzzleController* model);
    using ComponentControllerBase::Initialize;
    /// Counts a placed part once, and ends the game when every part is placed.
    void ProgressCorrectAnswer(PartRef part);
    /// Ends a game that has nothing left to place, such as one without parts.
    void EndIfComplete();
    void SetTitle(const std::string& text) const;
    void SetSelectedPart(std::string_view name) const;

    ModelPuzzleController* ModelController = nullptr;
    PuzzleTally Tally;
    Module::Core::EventAction<int, int> ProgressEvent;
    Module::Core::EventAction<int, int> EndGameEvent;

private:
    SystemTranslations _systemTranslations;
};

/// The name of the part being dragged, over the middle of the view: beside the part list on a screen on its side, above
/// it on an upright one.
class ComponentSinglePuzzleGame final
    : public Module::Core::ComponentVCBase<ComponentSinglePuzzleGameView, ComponentSinglePuzzleGameController> {
public:
    void ScreenOrientationToLandscape() override { Place(LandscapeAt); }
    void ScreenOrientationToPortrait() override { Place(PortraitAt); }

    /// Where the name's pill stands from the top of the screen in each shape.
    Vector2 LandscapeAt;
    Vector2 PortraitAt;

private:
    void Place(Vector2 at) const;

    VRK_COMPONENT(ComponentSinglePuzzleGame, ComponentVCBase, LandscapeAt, PortraitAt)
};

// The multi game

struct ContentMultiPuzzleGameView {
    Ref<Label> PartInfoText;
    Ref<Label> SelectedModelText;
    Ref<Label> ProgressModelText;
    Ref<Button> ModelSelectPrevButton;
    Ref<Button> ModelSelectNextButton;
    Ref<Views::SelectableButtonTextEvent> ModelSelectPrevTextEvent;
    Ref<Views::SelectableButtonTextEvent> ModelSelectNextTextEvent;
    /// Where the model's pills have a band of their own, what the 3D view is fitted beside in place of the part list.
    Ref<RectTransform> ComponentContent;
    VRK_RECORD(ContentMultiPuzzleGameView, (), PartInfoText, SelectedModelText, ProgressModelText,
               ModelSelectPrevButton, ModelSelectNextButton, ModelSelectPrevTextEvent, ModelSelectNextTextEvent,
               ComponentContent)
};

class ContentMultiPuzzleGameController final
    : public Module::Core::ContentControllerWithViewBase<ContentMultiPuzzleGameView> {};

class ContentMultiPuzzleGame final
    : public Module::Core::ContentVCBase<ContentMultiPuzzleGameView, ContentMultiPuzzleGameController> {
    VRK_COMPONENT(ContentMultiPuzzleGame, ContentVCBase)
};

struct ComponentMultiPuzzleGameView {
    Ref<ContentMultiPuzzleGame> Landscape;
    Ref<ContentMultiPuzzleGame> Portrait;
    VRK_RECORD(ComponentMultiPuzzleGameView, (), Landscape, Portrait)
};

namespace PuzzleGame {

/// The progress of one model of a multi puzzle.
class ModelProgressController
    : public Module::Core::Model::ModelPairBase<ModelPuzzleController, GameElements::ModelSilhouetteController> {
public:
    ModelProgressController(ModelPuzzleController& model, GameElements::ModelSilhouetteController& ghost);

    void Localize(const SystemTranslations& translations);
    bool IsProgressComplete() const { return Tally.IsComplete(); }
    std::string ProgressInfo() const;
    void ProgressCorrectAnswer(const PartRef& part);
    void ResetModel() const;
    void CompleteModel() const;

    VRK::Puzzle::ModelPuzzleController& PuzzleModel;
    GameElements::ModelSilhouetteController& GhostModel;
    PuzzleTally Tally;
    Module::Core::EventAction<PartRef> ProgressEvent;

private:
    std::string _progressTitle;
    std::string _progressIsComplete;
};

} // namespace PuzzleGame

/// Browses the models of a puzzle, one shown at a time, wrapping round at either end.
template <class Record>
class ModelBrowser {
public:
    /// Shared, so that the record that counts the last part outlives the end of the game that it starts.
    std::vector<std::shared_ptr<Record>> ModelProgressControllers;
    Record* SelectedModelProgressController = nullptr;

    void Prev() { Step(-1); }
    void Next() { Step(1); }

protected:
    virtual void SelectModel(Record* record) = 0;
    virtual ~ModelBrowser() = default;

private:
    void Step(int by) {
        const auto& records = ModelProgressControllers;
        const auto at = std::ranges::find(records, SelectedModelProgressController, &std::shared_ptr<Record>::get);
        if (at == records.end()) return;
        const auto count = static_cast<std::ptrdiff_t>(records.size());
        const std::ptrdiff_t index = ((at - records.begin()) + by + count) % count;
        SelectModel(records[static_cast<std::size_t>(index)].get());
    }
};

class ComponentMultiPuzzleGameController final
    : public Module::Core::ComponentControllerBase<ComponentMultiPuzzleGameView>,
      public ModelBrowser<PuzzleGame::ModelProgressController> {
public:
    using Record = PuzzleGame::ModelProgressController;

    void Initialize() override;
    void Localize(const SystemTranslations& translations);
    void InitializeState(const ModelPuzzleManager& models, const GameElements::ModelSilhouetteManager& ghosts);
    void ReleaseState();
    void ProgressCorrectAnswer(PartRef part);
    /// Ends a game that has nothing left to place.
    void EndIfComplete() {
        if (Tally.IsComplete()) EndGameEvent.Invoke(Tally.Correct(), Tally.Total());
    }
    void SetPartInfo(const std::string& text) const;
    void SetSelectedPart(std::string_view name) const;
    /// The hint buttons' hooks point at this panel.
    void ConnectHooks();
    void SelectThisModel(ModelPuzzlePartController* part);
    void ModelSelectButtonInteractable(bool isInteractable) const {
        ModelSelectPrevButton.SetInteractable(isInteractable);
        ModelSelectNextButton.SetInteractable(isInteractable);
    }
    Record* GetModelProgressController(const ModelPuzzlePartController& part) const;
    /// "- " and each model's name, a line each.
    static std::string GetModelList(const ModelPuzzleManager& models);
    void ModelSelectPrevAction() { Prev(); }
    void ModelSelectNextAction() { Next(); }

    ContentText PartInfoText;
    ContentText SelectedModelText;
    ContentText ProgressModelText;
    ContentText ModelSelectPrevText;
    ContentText ModelSelectNextText;
    ContentButton ModelSelectPrevButton;
    ContentButton ModelSelectNextButton;
    PuzzleTally Tally;
    Module::Core::EventAction<int, int> ProgressEvent;
    Module::Core::EventAction<int, int> EndGameEvent;

private:
    void SelectModel(Record* record) override;
    void CorrectAnswerAction(PartRef part);
    void RefreshView() const;

    SystemTranslations _systemTranslations;
};

class ComponentMultiPuzzleGame final
    : public Module::Core::ComponentVCBase<ComponentMultiPuzzleGameView, ComponentMultiPuzzleGameController> {
public:
    void ScreenOrientationToLandscape() override;
    void ScreenOrientationToPortrait() override;

    VRK_COMPONENT(ComponentMultiPuzzleGame, ComponentVCBase)
};

// The result screens

/// One layout of a result screen; a single puzzle's has no model browser.
struct ContentPuzzleCompletedView {
    Ref<RectTransform> ComponentContent;
    Ref<Label> ResultText;
    Ref<Label> ModelNameText;
    Ref<Button> RestartPuzzleButton;
    Ref<Label> PuzzleCompletedText;
    Ref<Label> WellDoneText;
    Ref<Label> CorrectAnswersText;
    Ref<Views::SelectableButtonTextEvent> RestartTextEvent;
    Ref<Label> SelectedModelText;
    Ref<Button> ModelSelectPrevButton;
    Ref<Button> ModelSelectNextButton;
    Ref<Views::SelectableButtonTextEvent> ModelSelectPrevTextEvent;
    Ref<Views::SelectableButtonTextEvent> ModelSelectNextTextEvent;
    VRK_RECORD(ContentPuzzleCompletedView, (), ComponentContent, ResultText, ModelNameText, RestartPuzzleButton,
               PuzzleCompletedText, WellDoneText, CorrectAnswersText, RestartTextEvent, SelectedModelText,
               ModelSelectPrevButton, ModelSelectNextButton, ModelSelectPrevTextEvent, ModelSelectNextTextEvent)
};

class ContentPuzzleCompletedController final
    : public Module::Core::ContentControllerWithViewBase<ContentPuzzleCompletedView> {};

class ContentSinglePuzzleCompleted final
    : public Module::Core::ContentVCBase<ContentPuzzleCompletedView, ContentPuzzleCompletedController> {
    VRK_COMPONENT(ContentSinglePuzzleCompleted, ContentVCBase)
};
class ContentMultiPuzzleCompleted final
    : public Module::Core::ContentVCBase<ContentPuzzleCompletedView, ContentPuzzleCompletedController> {
    VRK_COMPONENT(ContentMultiPuzzleCompleted, ContentVCBase)
};

template <class TContent>
struct ComponentPuzzleCompletedView {
    Ref<TContent> Landscape;
    Ref<TContent> Portrait;
    VRK_RECORD(ComponentPuzzleCompletedView, (), Landscape, Portrait)
};

/// What both result screens show: the fixed texts, the count, the time and the activity's name.
template <class TContent>
class PuzzleCompletedControllerBase
    : public Module::Core::ComponentControllerBase<ComponentPuzzleCompletedView<TContent>> {
public:
    void Initialize() override;
    void Localize(const SystemTranslations& translations);
    void SetTime(const std::string& time) const;
    void SetResult(int correct, int total) const { ResultText.SetText(fmt::format("{}/{}", correct, total)); }
    void SetModelName(const std::string& name) const { ModelNameText.SetText(name); }
    Ref<RectTransform> ContentRect(bool isLandscape) const;

    ContentText PuzzleCompletedText;
    ContentText WellDoneText;
    ContentText CorrectAnswersText;
    ContentText ResultText;
    ContentText ModelNameText;
    ContentText RestartTextEvent;
    ContentButton RestartPuzzleButton;

protected:
    template <class Member>
    std::vector<Member> Both(Member ContentPuzzleCompletedView::*member) const;

    SystemTranslations _systemTranslations;
};

using ComponentSinglePuzzleCompletedView = ComponentPuzzleCompletedView<ContentSinglePuzzleCompleted>;
using ComponentMultiPuzzleCompletedView = ComponentPuzzleCompletedView<ContentMultiPuzzleCompleted>;

class ComponentSinglePuzzleCompletedController final
    : public PuzzleCompletedControllerBase<ContentSinglePuzzleCompleted> {};

namespace PuzzleCompleted {

/// A model of a finished multi puzzle, shown whole.
class ModelProgressController
    : public Module::Core::Model::ModelPairBase<ModelPuzzleController, GameElements::ModelSilhouetteController> {
public:
    ModelProgressController(ModelPuzzleController& model, GameElements::ModelSilhouetteController& ghost);
    void Localize(const SystemTranslations& translations);
    void CompleteModel() const;

    VRK::Puzzle::ModelPuzzleController& PuzzleModel;
    GameElements::ModelSilhouetteController& GhostModel;
};

} // namespace PuzzleCompleted

class ComponentMultiPuzzleCompletedController final : public PuzzleCompletedControllerBase<ContentMultiPuzzleCompleted>,
                                                      public ModelBrowser<PuzzleCompleted::ModelProgressController> {
public:
    using Record = PuzzleCompleted::ModelProgressController;

    void Initialize() override;
    void Localize(const SystemTranslations& translations);
    void InitializeState(const ModelPuzzleManager& models, const GameElements::ModelSilhouetteManager& ghosts);
    void ReleaseState();
    void ModelSelectPrevAction() { Prev(); }
    void ModelSelectNextAction() { Next(); }

    ContentText SelectedModelText;
    ContentText ModelSelectPrevText;
    ContentText ModelSelectNextText;
    ContentButton ModelSelectPrevButton;
    ContentButton ModelSelectNextButton;

private:
    void SelectModel(Record* record) override;
};

/// A result screen that shows the layout of the screen's shape.
template <class TContent, class TController>
class PuzzleCompletedPanel : public Module::Core::ComponentVCBase<ComponentPuzzleCompletedView<TContent>, TController> {
public:
    void ScreenOrientationToLandscape() override { ShowLayout(true); }
    void ScreenOrientationToPortrait() override { ShowLayout(false); }

private:
    void ShowLayout(bool isLandscape) {
        const auto& view = this->View();
        if (view.Landscape) view.Landscape->SetStateComponent(isLandscape);
        if (view.Portrait) view.Portrait->SetStateComponent(!isLandscape);
    }

    using Panel = Module::Core::ComponentVCBase<ComponentPuzzleCompletedView<TContent>, TController>;
    VRK_FIELDS(PuzzleCompletedPanel, Panel)
};

class ComponentSinglePuzzleCompleted final
    : public PuzzleCompletedPanel<ContentSinglePuzzleCompleted, ComponentSinglePuzzleCompletedController> {
    VRK_COMPONENT(ComponentSinglePuzzleCompleted, PuzzleCompletedPanel)
};

class ComponentMultiPuzzleCompleted final
    : public PuzzleCompletedPanel<ContentMultiPuzzleCompleted, ComponentMultiPuzzleCompletedController> {
    VRK_COMPONENT(ComponentMultiPuzzleCompleted, PuzzleCompletedPanel)
};

// The menu, which nothing opens

struct ComponentPuzzleMenuView {
    Ref<Button> CloseModuleButton;
    Ref<Button> SelectPuzzleButton;
    Ref<Label> CloseText;
    Ref<Label> TitleText;
    Ref<Label> SelectPuzzleText;
    VRK_RECORD(ComponentPuzzleMenuView, (), CloseModuleButton, SelectPuzzleButton, CloseText, TitleText,
               SelectPuzzleText)
};

class ComponentPuzzleMenuController final : public Module::Core::ComponentControllerBase<ComponentPuzzleMenuView> {
public:
    void Localize(const SystemTranslations& translations, const std::string& activityName, bool isModelSpecific) const;
};

class ComponentPuzzleMenu final
    : public Module::Core::ComponentVCBase<ComponentPuzzleMenuView, ComponentPuzzleMenuController> {
    VRK_COMPONENT(ComponentPuzzleMenu, ComponentVCBase)
};

} // namespace VRK::Puzzle
