#pragma once

#include "core/fwd.h"
#include "modules/framework/core/controllers.h"
#include "modules/framework/kit/color_panel.h"
#include "modules/framework/kit/control_bar.h"
#include "modules/framework/kit/model_view_state.h"
#include "modules/framework/kit/popups.h"
#include "modules/framework/kit/timer.h"
#include "modules/fwd.h"
#include "modules/puzzle/drop_zone.h"
#include "modules/puzzle/panels.h"
#include "modules/puzzle/scroll_parts.h"
#include "viewer/fwd.h"

/// The play and result states of the puzzle, over one model and over several. They share one frame: the control bar,
/// the camera's focus and view, the background colour and the shape of the screen; each adds every listener it needs
/// when it is entered and removes the same ones when it is left.
namespace VRK::Puzzle {

using ComponentScrollParts = Components::ScrollParts::ComponentScrollParts;

class PuzzleStateBase : public Module::Kit::ModelViewStateBase {
public:
    void Initialize() override;

    void RecalculateViewPortToLandscape();
    void RecalculateViewPortToPortrait();

    // Set in the scene.
    Ref<Module::Common::ModuleEntryPoint> ModuleEntryPoint;
    /// Where a state has one, a phone's upright view stands below the bar's buttons, with this stage behind them.
    Ref<VRK::Camera> Backdrop;

protected:
    Core::ModuleController& Root() const;
    /// The ghost model that the camera looks at.
    virtual GameElements::ModelSilhouetteController* FocusGhost() const;
    /// The panel beside which the 3D view is drawn.
    virtual Ref<RectTransform> ViewportContent(bool isLandscape) const = 0;

    /// The control bar, the colour, the input surface and the screen's shape.
    void AddFrameListeners();
    void RemoveFrameListeners();

    Ref<SceneObject> FocusRoot() const override;
    /// Closes the module, back to the home screen.
    void CloseState() override;
    void SetSilhouetteBackground(Color color) override;
    float ZoomStep() const override;

    Ref<Puzzle::ComponentTimer> CTimer;

private:
    VRK_FIELDS(PuzzleStateBase, ModelViewStateBase, ModuleEntryPoint, Backdrop)
};

/// What both games share: the part list, the drag onto the view and the stopwatch.
class PuzzleGameStateBase : public PuzzleStateBase {
public:
    void Initialize() override;

    void OnProgressPuzzleAction(int correct, int total);
    void OnEndPuzzleAction(int correct, int total);
    void OnDroppedPartAction(ModelPuzzlePartController* part);

protected:
    Ref<RectTransform> ViewportContent(bool isLandscape) const override;
    /// Shows the shared panels and builds the tiles.
    void EnterGame();
    void ExitGame();

    virtual void SetResultOfCompleted(int correct, int total) const = 0;
    virtual void ShowCompleted() = 0;
    virtual void SetSelectedPart(std::string_view name) const = 0;
    virtual void ClearTitle() const = 0;
    virtual void ProgressCorrectAnswer(PartRef part) = 0;

    Ref<ComponentScrollParts> CScrollParts;
    Ref<ComponentDropZone> CDropZone;

private:
    void DragStart(const PartRef& part);

    VRK_FIELDS(PuzzleGameStateBase, PuzzleStateBase)
};

class SinglePuzzleGameState final : public PuzzleGameStateBase {
public:
    /// A hint that has landed, in a single puzzle.
    static Module::Core::EventAction<PartRef>& ProgressCorrectAnswerAction();

    void Initialize() override;
    void EnterState() override;
    void ExitState() override;

private:
    void SetResultOfCompleted(int correct, int total) const override;
    void ShowCompleted() override;
    void SetSelectedPart(std::string_view name) const override;
    void ClearTitle() const override;
    void ProgressCorrectAnswer(PartRef part) override;

    Ref<ComponentSinglePuzzleGame> CSinglePuzzleGame;
    Ref<ComponentSinglePuzzleCompleted> CSinglePuzzleCompleted;

    VRK_COMPONENT(SinglePuzzleGameState, PuzzleGameStateBase)
};

class MultiPuzzleGameState final : public PuzzleGameStateBase {
public:
    static Module::Core::EventAction<PartRef>& ProgressCorrectAnswerAction();

    void Initialize() override;
    void EnterState() override;
    void ExitState() override;

    bool IsTutorial() const { return _isTutorial; }

protected:
    GameElements::ModelSilhouetteController* FocusGhost() const override;
    Ref<RectTransform> ViewportContent(bool isLandscape) const override;

private:
    void SetResultOfCompleted(int correct, int total) const override;
    void ShowCompleted() override;
    void SetSelectedPart(std::string_view name) const override;
    void ClearTitle() const override;
    void ProgressCorrectAnswer(PartRef part) override;
    void EndTutorial();

    Ref<ComponentMultiPuzzleGame> CMultiPuzzleGame;
    Ref<ComponentMultiPuzzleCompleted> CMultiPuzzleCompleted;
    Ref<Puzzle::ComponentPopup> CPopup;
    bool _isTutorial = true;

    VRK_COMPONENT(MultiPuzzleGameState, PuzzleGameStateBase)
};

class SinglePuzzleCompletedState final : public PuzzleStateBase {
public:
    void Initialize() override;
    void EnterState() override;
    void ExitState() override;

private:
    Ref<RectTransform> ViewportContent(bool isLandscape) const override;
    void Restart();

    Ref<ComponentSinglePuzzleCompleted> CSinglePuzzleCompleted;

    VRK_COMPONENT(SinglePuzzleCompletedState, PuzzleStateBase)
};

class MultiPuzzleCompletedState final : public PuzzleStateBase {
public:
    void Initialize() override;
    void EnterState() override;
    void ExitState() override;

protected:
    GameElements::ModelSilhouetteController* FocusGhost() const override;

private:
    Ref<RectTransform> ViewportContent(bool isLandscape) const override;
    void Restart();

    Ref<ComponentMultiPuzzleCompleted> CMultiPuzzleCompleted;

    VRK_COMPONENT(MultiPuzzleCompletedState, PuzzleStateBase)
};

/// A start menu that the module never opens: entered, it goes straight on to the single game.
class PuzzleMenuState final : public Module::Core::StateControllerBase {
public:
    void Initialize() override;
    void EnterState() override;
    void ExitState() override;
    void UnloadModule() {}

private:
    void StartPuzzle();

    Ref<ComponentPuzzleMenu> _componentPuzzleMenu;

    VRK_COMPONENT(PuzzleMenuState, StateControllerBase)
};

} // namespace VRK::Puzzle
