#pragma once

#include "modules/framework/component/component_base.h"
#include "modules/framework/kit/ui_states.h"
#include "platform/scene/routine.h"
#include "platform/ui/layout/fitters.h"

/// The quiz's row of numbered cells, one a task, each coloured by how its task went. When there are more tasks than
/// cells fit, the row shows the first ones, "..." and the last, and slides so that the current task stays in view.
namespace VRK::Module::Kit {

/// One task of the row.
class ItemProgressStepData {
public:
    explicit ItemProgressStepData(int number)
        : Number(number), NumberText(std::to_string(number)), TextDisplay(NumberText) {}

    void SetState(Core::ProgressStateType state) { StateType = state; }
    void SetTextDisplay(bool isNumberDisplay) { TextDisplay = isNumberDisplay ? NumberText : ThreePointText; }

    const int Number;
    const std::string NumberText;
    const std::string ThreePointText = "...";
    std::string TextDisplay;
    Core::ProgressStateType StateType = Core::ProgressStateType::None;
};

/// A cell, made from a template.
class ItemProgressStepView final : public Component {
public:
    void Initialize(std::shared_ptr<ItemProgressStepData> data) {
        Data = std::move(data);
        RefreshView();
    }
    void RefreshView();
    void SetState(Core::ProgressStateType state);
    void SetValue(const std::string& text) const {
        if (ValueText) ValueText->SetText(text);
    }
    void HideAllCanvasGroup() const;

    Ref<Label> ValueText;
    Ref<CanvasGroup> StateNoneCanvasGroup;
    Ref<CanvasGroup> StateCurrentCanvasGroup;
    Ref<CanvasGroup> StateBadCanvasGroup;
    Ref<CanvasGroup> StateGoodCanvasGroup;
    Ref<CanvasGroup> StatePerfectCanvasGroup;
    Core::ProgressStateType CurrentState = Core::ProgressStateType::None;
    std::shared_ptr<ItemProgressStepData> Data;

    VRK_COMPONENT(ItemProgressStepView, Component, ValueText, StateNoneCanvasGroup, StateCurrentCanvasGroup,
                  StateBadCanvasGroup, StateGoodCanvasGroup, StatePerfectCanvasGroup)
};

struct ContentProgressStepView {
    /// Keeps the strip's shape; the strip may take the size of the fitter's parent.
    Ref<AspectFitter> Fitter;
    /// Where the cells go.
    Ref<RectTransform> Content;
    VRK_RECORD(ContentProgressStepView, (), Fitter, Content)
};

/// One strip: the tasks, and as many cells as fit.
class ContentProgressStepController final : public Core::ContentControllerWithViewBase<ContentProgressStepView> {
public:
    static constexpr int MinStepView = 5;
    static constexpr std::string_view TemplateOne = "Templates/UI/ProgressStepOne";
    static constexpr std::string_view TemplateLeft = "Templates/UI/ProgressStepLeft";
    static constexpr std::string_view TemplateCenter = "Templates/UI/ProgressStepCenter";
    static constexpr std::string_view TemplateRight = "Templates/UI/ProgressStepRight";

    using ContentControllerWithViewBase::Initialize;
    void Initialize(int count);
    void NextTaskStep();
    void SetCurrentTaskStep(Core::ProgressStateType state);
    void Reset();
    void Dispose();
    void RecalculateAllAndRefresh();

    int MaxCapacity = MinStepView;
    int CenterStepView() const { return MaxCapacity - 3; }
    int CenterStepViewIndex() const { return MaxCapacity - 4; }
    /// What the cells show, left to right, for tests and the hover speech.
    std::vector<std::string> Shown() const;

private:
    float LayoutElementWidth();
    int GetNewMaxCapacity();
    void RecalculateMaxCapacity(int count);
    void RecalculateAspectView(int cells);
    void InitializeView(int cells);
    void RecalculateTemplateView();
    void RecalculateProgressView();
    void RefreshAll() const;
    void DestroyCells();

    std::vector<std::shared_ptr<ItemProgressStepData>> _progressStepDataArray;
    std::vector<Ref<ItemProgressStepView>> _componentProgressStepsView;
    int _currentTaskStepIndex = -1;
    int _cells = 0;
    float _cacheViewWidth = -1;
};

class ContentProgressStep final : public Core::ContentVCBase<ContentProgressStepView, ContentProgressStepController> {
    VRK_COMPONENT(ContentProgressStep, ContentVCBase)
};

} // namespace VRK::Module::Kit

namespace VRK::Quiz {

struct ComponentProgressStepView {
    Ref<Module::Kit::ContentProgressStep> Landscape;
    Ref<Module::Kit::ContentProgressStep> Portrait;
    Ref<Module::Kit::ContentProgressStep> PortraitUniversal;
    VRK_RECORD(ComponentProgressStepView, (), Landscape, Portrait, PortraitUniversal)
};

/// Forwards each operation to the three strips, landscape first.
class ComponentProgressStepController final : public Module::Core::ComponentControllerBase<ComponentProgressStepView> {
public:
    void Initialize(int count) {
        ForEach([count](auto& strip) { strip.Initialize(count); });
    }
    using ComponentControllerBase::Initialize;
    void NextTaskStep() {
        ForEach([](auto& strip) { strip.NextTaskStep(); });
    }
    void ChangeCurrentStateTaskToNone() { SetCurrent(Module::Core::ProgressStateType::None); }
    void ChangeCurrentStateTaskToCurrent() { SetCurrent(Module::Core::ProgressStateType::Current); }
    void ChangeCurrentStateTaskToBad() { SetCurrent(Module::Core::ProgressStateType::Bad); }
    void ChangeCurrentStateTaskToGood() { SetCurrent(Module::Core::ProgressStateType::Good); }
    void ChangeCurrentStateTaskToPerfect() { SetCurrent(Module::Core::ProgressStateType::Perfect); }
    void Reset() {
        ForEach([](auto& strip) { strip.Reset(); });
    }
    void Dispose() {
        ForEach([](auto& strip) { strip.Dispose(); });
    }

    template <class F>
    void ForEach(F step) {
        for (const auto& strip : {View().Landscape, View().Portrait, View().PortraitUniversal}) {
            if (strip) step(strip->Controller());
        }
    }

private:
    void SetCurrent(Module::Core::ProgressStateType state) {
        ForEach([state](auto& strip) { strip.SetCurrentTaskStep(state); });
    }
};

class ComponentProgressStep final
    : public Module::Core::ComponentVCBase<ComponentProgressStepView, ComponentProgressStepController> {
public:
    /// Portrait shows the strip for the find-the-part layout; it takes effect at the next change of shape.
    bool IsUniversal = false;

    void ScreenOrientationToLandscape() override;
    void ScreenOrientationToPortrait() override;
    /// Lays the strips of a shape out again once the frame's layout has settled, without showing or hiding them.
    void RecalculateViewPortToLandscape();
    void RecalculateViewPortToPortrait();

private:
    Routine RecalculateAtEndOfFrame(std::vector<Ref<Module::Kit::ContentProgressStep>> strips);

    VRK_COMPONENT(ComponentProgressStep, ComponentVCBase)
};

} // namespace VRK::Quiz
