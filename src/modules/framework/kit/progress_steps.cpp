/*
 * Draws a run's tasks as a strip of cells and refits that strip when the screen turns. Initialize
 * makes one shared data record per task and builds as many cells as the width allows; when tasks
 * outnumber cells, a window of task numbers slides along with the current step. States and texts
 * live in the records, so a cell can be handed another task without losing anything. Changes reach
 * the screen once RefreshAll has run, after records and cells are matched. On an orientation
 * change the component switches strips, then recalculates them at the end of the frame.
 */
#include "modules/framework/kit/progress_steps.h"

#include "modules/framework/kit/family.h"
#include "modules/framework/utilities/utilities.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/layout/layout_element.h"

namespace VRK::Module::Kit {

VRK_REGISTER_COMPONENT(ItemProgressStepView);
VRK_REGISTER_COMPONENT(ContentProgressStep);

void ItemProgressStepView::RefreshView() {
    // A cell that has been given no record keeps the look it has.
    if (!Data) return;
    SetValue(Data->TextDisplay);
    SetState(Data->StateType);
}

// The state's number is used as an index into this list, so the groups must stay in the order of
// the enum's values.
void ItemProgressStepView::SetState(Core::ProgressStateType state) {
    Core::ShowOnly({StateNoneCanvasGroup, StateCurrentCanvasGroup, StateBadCanvasGroup, StateGoodCanvasGroup,
                    StatePerfectCanvasGroup},
                   static_cast<std::size_t>(state));
    CurrentState = state;
}

void ItemProgressStepView::HideAllCanvasGroup() const {
    Core::ShowOnly({StateNoneCanvasGroup, StateCurrentCanvasGroup, StateBadCanvasGroup, StateGoodCanvasGroup,
                    StatePerfectCanvasGroup},
                   std::nullopt);
}

namespace {

// The room for the strip is measured on the fitter's parent, because the fitter's own shape
// follows from the ratio set here. Null when there is no fitter, no parent or no rectangle on it.
Ref<RectTransform> ParentRect(const Ref<AspectFitter>& fitter) {
    if (!fitter) return nullptr;
    const auto parent = fitter->Object().Parent();
    return parent ? parent->Find<RectTransform>() : nullptr;
}

Ref<SceneObject> MakeCell(std::string_view templatePath, const Ref<RectTransform>& content) {
    const auto original = Core::Utilities::Resources::GetSceneObject(templatePath);
    if (!original || !content) throw Error("There is no progress cell \"{}\"", templatePath);
    const auto cell = Instantiate(*original, Ref<SceneObject>(&content->Object()));
    cell->SetLocalScale(Vector3(1));
    return cell;
}

} // namespace

// Measured once on a temporary cell and then cached; Dispose leaves the cache alone. The trial
// cell is destroyed at once so that it does not stay in the row. A template without a preferred
// width counts as 1.
float ContentProgressStepController::LayoutElementWidth() {
    if (_cacheViewWidth <= 0) {
        const auto cell = MakeCell(TemplateOne, View().Content);
        const auto layout = cell->Find<LayoutElement>();
        _cacheViewWidth = layout && layout->PreferredWidth() ? *layout->PreferredWidth() : 1.0f;
        cell->DestroyImmediately();
    }
    return _cacheViewWidth;
}

// Whole cells that fit, but at least MinStepView: a width of 700 with cells of 96 gives 7.29, so
// 7. Without a parent rectangle the width is 0 and the minimum applies.
int ContentProgressStepController::GetNewMaxCapacity() {
    const auto area = ParentRect(View().Fitter);
    const float width = area ? area->Size().x : 0;
    return std::max(static_cast<int>(std::floor(width / LayoutElementWidth())), MinStepView);
}

void ContentProgressStepController::RecalculateMaxCapacity(int count) {
    MaxCapacity = GetNewMaxCapacity();
    // At least one cell even for no tasks, which then holds the placeholder. With room for 7, 20
    // tasks get 7 cells and 5 tasks get 5.
    _cells = std::min(std::max(count, 1), MaxCapacity);
}

void ContentProgressStepController::RecalculateAspectView(int cells) {
    const auto area = ParentRect(View().Fitter);
    // A null fitter also ends here, as ParentRect gives null for it; a height of zero must not
    // reach the division.
    if (!area || area->Size().y <= 0) return;
    View().Fitter->SetRatio(LayoutElementWidth() * static_cast<float>(cells) / area->Size().y);
}

void ContentProgressStepController::InitializeView(int cells) {
    DestroyCells();
    for (int i = 0; i < cells; ++i) {
        // The single cell is tested first, since with one cell index 0 is both the left and the
        // right end.
        const std::string_view path = cells == 1       ? TemplateOne
                                      : i == 0         ? TemplateLeft
                                      : i == cells - 1 ? TemplateRight
                                                       : TemplateCenter;
        const auto cell = MakeCell(path, View().Content);
        // Pushed even when null, so that positions in the vector match positions in the row; users
        // of the vector check each entry.
        _componentProgressStepsView.push_back(cell->FindInChildren<ItemProgressStepView>(Inactive::Include));
    }
}

void ContentProgressStepController::DestroyCells() {
    _componentProgressStepsView.clear();
    if (!View().Content) return;
    const auto children = View().Content->Object().Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->DestroyImmediately();
}

void ContentProgressStepController::RecalculateTemplateView() {
    const int cells = static_cast<int>(_componentProgressStepsView.size());
    // Capacity never falls below MinStepView, so a row shorter than that already has a cell for
    // each task and no change of width can alter it.
    if (cells > 0 && cells < MinStepView) return; // A short row is never rebuilt.
    if (cells > 0 && GetNewMaxCapacity() == cells) return;
    const int count = static_cast<int>(_progressStepDataArray.size());
    RecalculateMaxCapacity(count);
    RecalculateAspectView(_cells);
    InitializeView(_cells);
}

void ContentProgressStepController::RecalculateProgressView() {
    const int tasks = static_cast<int>(_progressStepDataArray.size());
    const int cells = static_cast<int>(_componentProgressStepsView.size());
    const int s = _currentTaskStepIndex;
    // Puts task `number` (from 1) into cell `index`, as a number or as "...".
    const auto show = [&](int index, int number, bool asNumber) {
        if (index < 0 || index >= cells || !_componentProgressStepsView[index]) return;
        // Task numbers start at 1, records at 0. The text mode is set on every call because the
        // record is shared and may still hold the mode of an earlier window.
        auto& data = _progressStepDataArray[static_cast<std::size_t>(number - 1)];
        data->SetTextDisplay(asNumber);
        _componentProgressStepsView[index]->Initialize(data);
    };

    if (tasks == 0) {
        if (cells > 0 && _componentProgressStepsView[0]) {
            auto placeholder = std::make_shared<ItemProgressStepData>(0);
            placeholder->SetTextDisplay(false);
            _componentProgressStepsView[0]->Initialize(std::move(placeholder));
        }
    } else if (cells >= tasks) {
        for (int k = 0; k < cells; ++k) show(k, k + 1, true);
    } else if (s <= MaxCapacity - 4) {
        for (int k = 0; k <= cells - 3; ++k) show(k, k + 1, true);
        show(cells - 2, tasks - 1, false);
        show(cells - 1, tasks, true);
    } else if (s > tasks - 4) {
        for (int k = 0; k < cells; ++k) show(k, tasks - cells + 1 + k, true);
    } else {
        // The current task stays fourth from the right: with 7 cells and step index 10, the row
        // reads 8 9 10 11 12 ... 20, and task 11 is current.
        for (int k = 0; k <= cells - 3; ++k) show(k, s - cells + 5 + k, true);
        // At step index 16 of 20 the window ends at 18, so 19 follows directly and is written as a
        // number instead of dots.
        show(cells - 2, tasks - 1, tasks == s + 4);
        show(cells - 1, tasks, true);
    }
}

void ContentProgressStepController::RefreshAll() const {
    for (const auto& cell : _componentProgressStepsView) {
        if (cell) cell->RefreshView();
    }
}

void ContentProgressStepController::RecalculateAllAndRefresh() {
    // A turn of the screen before Initialize therefore builds nothing.
    if (_progressStepDataArray.empty()) return;
    RecalculateTemplateView();
    RecalculateProgressView();
    RefreshAll();
}

// Leaves the step index at -1, so no task is current until the first NextTaskStep. It does not go
// through RecalculateAllAndRefresh, which would return early for a count of 0 and leave out the
// placeholder.
void ContentProgressStepController::Initialize(int count) {
    Dispose();
    for (int number = 1; number <= count; ++number) {
        _progressStepDataArray.push_back(std::make_shared<ItemProgressStepData>(number));
    }
    RecalculateTemplateView();
    RecalculateProgressView();
    RefreshAll();
}

// The task being left keeps its state, so its result has to be set through SetCurrentTaskStep
// before this call.
void ContentProgressStepController::NextTaskStep() {
    ++_currentTaskStepIndex;
    RecalculateProgressView();
    SetCurrentTaskStep(Core::ProgressStateType::Current);
}

void ContentProgressStepController::SetCurrentTaskStep(Core::ProgressStateType state) {
    const int s = _currentTaskStepIndex;
    // Before the first step and after the last there is no record to change, and the cells are
    // merely redrawn.
    if (s >= 0 && s < static_cast<int>(_progressStepDataArray.size())) {
        _progressStepDataArray[static_cast<std::size_t>(s)]->SetState(state);
    }
    RefreshAll();
}

// Clears the records but keeps the cells and the step index; Dispose is what returns the index to
// -1.
void ContentProgressStepController::Reset() {
    for (const auto& data : _progressStepDataArray) {
        data->SetState(Core::ProgressStateType::None);
        data->SetTextDisplay(true);
    }
    RefreshAll();
}

void ContentProgressStepController::Dispose() {
    _progressStepDataArray.clear();
    _currentTaskStepIndex = -1;
    _cells = 0;
    DestroyCells();
}

std::vector<std::string> ContentProgressStepController::Shown() const {
    std::vector<std::string> shown;
    for (const auto& cell : _componentProgressStepsView) {
        // An empty string stands in for a cell without a record, so that indexes still match the
        // row.
        shown.push_back(cell && cell->Data ? cell->Data->TextDisplay : std::string());
    }
    return shown;
}

} // namespace VRK::Module::Kit

#define VRK_FAMILY "Quiz"
namespace VRK::Quiz {

VRK_REGISTER_COMPONENT_FAMILY(ComponentProgressStep);

void ComponentProgressStep::ScreenOrientationToLandscape() {
    const auto& view = View();
    if (view.Portrait) view.Portrait->SetStateComponent(false);
    if (view.PortraitUniversal) view.PortraitUniversal->SetStateComponent(false);
    if (view.Landscape) view.Landscape->SetStateComponent(true);
    RecalculateViewPortToLandscape();
}

void ComponentProgressStep::ScreenOrientationToPortrait() {
    const auto& view = View();
    if (view.Landscape) view.Landscape->SetStateComponent(false);
    if (view.Portrait) view.Portrait->SetStateComponent(!IsUniversal);
    if (view.PortraitUniversal) view.PortraitUniversal->SetStateComponent(IsUniversal);
    RecalculateViewPortToPortrait();
}

void ComponentProgressStep::RecalculateViewPortToLandscape() {
    StartRoutine(this, RecalculateAtEndOfFrame({View().Landscape}));
}

void ComponentProgressStep::RecalculateViewPortToPortrait() {
    // Both portrait strips are recalculated, whichever of them IsUniversal has switched on.
    StartRoutine(this, RecalculateAtEndOfFrame({View().Portrait, View().PortraitUniversal}));
}

// The list is taken by value because the routine outlives its caller's temporary: the coroutine
// keeps its own copy across the wait. Null strips are skipped.
Routine ComponentProgressStep::RecalculateAtEndOfFrame(std::vector<Ref<Module::Kit::ContentProgressStep>> strips) {
    // The layout settles first, so that the strip has its new width.
    co_await EndOfFrame{};
    for (const auto& strip : strips) {
        if (strip) strip->Controller().RecalculateAllAndRefresh();
    }
}

} // namespace VRK::Quiz
#undef VRK_FAMILY
