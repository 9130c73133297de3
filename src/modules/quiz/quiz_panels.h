#pragma once

#include "modules/framework/component/component_base.h"
#include "modules/quiz/quiz_models.h"
#include "platform/ui/graphics/image.h"

/// The panels of the play and review states: which models a run is over, which of them is shown, the buttons that
/// switch between them, and in a find-the-part run the banner that names the asked part. One panel serves every state;
/// each named class is the panel of one state, and its template holds only the controls that the state shows.
namespace VRK::Quiz {

using Module::Core::UIComponent::ComponentButton;

struct ContentModelSelectView {
    Ref<Label> SelectedModelText;
    ComponentButton ModelSelectPrevButton;
    ComponentButton ModelSelectNextButton;
    Ref<Views::SelectableButtonTextEvent> ModelSelectPrevTextEvent;
    Ref<Views::SelectableButtonTextEvent> ModelSelectNextTextEvent;

    VRK_RECORD(ContentModelSelectView, (), SelectedModelText, ModelSelectPrevButton, ModelSelectNextButton,
               ModelSelectPrevTextEvent, ModelSelectNextTextEvent)
};

class ContentModelSelectController : public Module::Core::ContentControllerWithViewBase<ContentModelSelectView> {};

/// One layout of a multi-model panel beside the list of names.
class ContentModelSelect : public Module::Core::ContentVCBase<ContentModelSelectView, ContentModelSelectController> {
    VRK_FIELDS(ContentModelSelect, ContentVCBase)
};
class ContentMultiQuizLabel final : public ContentModelSelect {
    VRK_COMPONENT(ContentMultiQuizLabel, ContentModelSelect)
};
class ContentMultiQuizLearn final : public ContentModelSelect {
    VRK_COMPONENT(ContentMultiQuizLearn, ContentModelSelect)
};

struct QuizPanelView {
    /// The banner of a find-the-part run: the asked part's name, and what is behind it.
    Ref<Label> PartInfoText;
    Ref<Image> PartInfoBackground;
    /// A model selector of its own, or one for each layout.
    Ref<Label> SelectedModelText;
    ComponentButton ModelSelectPrevButton;
    ComponentButton ModelSelectNextButton;
    Ref<Views::SelectableButtonTextEvent> ModelSelectPrevTextEvent;
    Ref<Views::SelectableButtonTextEvent> ModelSelectNextTextEvent;
    Ref<ContentModelSelect> Landscape;
    Ref<ContentModelSelect> Portrait;

    VRK_RECORD(QuizPanelView, (), PartInfoText, PartInfoBackground, SelectedModelText, ModelSelectPrevButton,
               ModelSelectNextButton, ModelSelectPrevTextEvent, ModelSelectNextTextEvent, Landscape, Portrait)
};

/// Made when the module starts the panel. The task and the model pairs live from a state's entry to its exit; the
/// models themselves belong to the module.
class QuizPanelController : public Module::Core::ComponentControllerBase<QuizPanelView> {
public:
    void Initialize() override;

    void Localize(const Translations& translations);
    /// Pairs the copies by index and shows the first model alone.
    void InitializeModels(const std::vector<ModelQuizController*>& quizzes,
                          const std::vector<ModelSilhouetteController*>& silhouettes);
    /// A run over the asked parts of all the models, in model order. With `hasBanner`, the banner follows it.
    void InitializeTask(int numberOfAttempts, bool hasBanner);
    void StartGame();
    void Dispose();

    std::shared_ptr<TaskController> Task;
    std::vector<std::unique_ptr<ModelProgressController>> ModelProgressControllers;
    ModelProgressController* SelectedModelProgressController = nullptr;

    /// Every model's silhouettes back to none, so that no tint of a model shown earlier stays.
    void ResetAllModels();
    void SelectModel(ModelProgressController& model);
    /// False when no model asks the part.
    bool SelectModel(const ModelQuizController& model);
    void RefreshView();

    // The model selector
    Module::Core::UIContent::ContentButton ModelSelectPrevButton;
    Module::Core::UIContent::ContentButton ModelSelectNextButton;
    void EnableSelectButtons() { SetSelectButtons(true); }
    void DisableSelectButtons() { SetSelectButtons(false); }
    bool IsEnableSelectButtons() const;
    /// As if the button were clicked, every handler of it included; nothing while the buttons are off.
    void InvokeModelSelectPrev();
    void InvokeModelSelectNext();
    void ModelSelectPrevAction();
    void ModelSelectNextAction();

    // The banner
    void OnNextTaskAction(PartRef part);
    void OnEndGameAction(PartArray, PartArray, PartArray);
    void SetPartInfo(const std::string& description);
    void NextTaskAnimation();
    void TaskToSpeech() const;
    /// Where on the screen the banner stands once its animation has ended; none without a banner.
    std::optional<Rect> BannerRestingRect() const;

private:
    /// How far below its anchor the banner settles.
    static constexpr float BannerDrop = 30;

    void SetSelectButtons(bool isInteractable) const;
    void ShiftModel(int step);

    Translations _systemTranslations;
    Module::Core::UIContent::ContentText _selectedModelText;
    Module::Core::UIContent::ContentText _modelSelectPrevText;
    Module::Core::UIContent::ContentText _modelSelectNextText;
    Ref<SceneObject> _parent;
    Ref<RectTransform> _rect;
    Ref<CanvasGroup> _canvas;
    bool _hasBanner = false;
};

class QuizPanelBase : public Module::Core::ComponentVCBase<QuizPanelView, QuizPanelController> {
public:
    /// A panel with a layout for each shape shows the one that fits.
    void ScreenOrientationToLandscape() override { ShowLayout(true); }
    void ScreenOrientationToPortrait() override { ShowLayout(false); }

private:
    void ShowLayout(bool isLandscape);

    VRK_FIELDS(QuizPanelBase, ComponentVCBase)
};

class ComponentSingleQuizPart final : public QuizPanelBase {
    VRK_COMPONENT(ComponentSingleQuizPart, QuizPanelBase)
};
class ComponentMultiQuizPart final : public QuizPanelBase {
    VRK_COMPONENT(ComponentMultiQuizPart, QuizPanelBase)
};
class ComponentSingleQuizLabel final : public QuizPanelBase {
    VRK_COMPONENT(ComponentSingleQuizLabel, QuizPanelBase)
};
class ComponentMultiQuizLabel final : public QuizPanelBase {
    VRK_COMPONENT(ComponentMultiQuizLabel, QuizPanelBase)
};
class ComponentSingleQuizLearn final : public QuizPanelBase {
    VRK_COMPONENT(ComponentSingleQuizLearn, QuizPanelBase)
};
class ComponentMultiQuizLearn final : public QuizPanelBase {
    VRK_COMPONENT(ComponentMultiQuizLearn, QuizPanelBase)
};

} // namespace VRK::Quiz
