#pragma once

#include "platform/tween/tween.h"
#include "viewer/compare/part_views.h"
#include "viewer/pc/content_view_mediator.h"

namespace VRK::Views {

/// `StartSelectPart` and `StartShowPart` last while the main view is on its way, and the others until the user acts.
enum class ContentMultipartState {
    None,
    InitializeMode,
    StartMode,
    StartSelectPart,
    SelectPart,
    StartShowPart,
    ShowPart,
    DisposeMode,
};

/// Lets the user choose up to three parts of the main model, and shows each in a view of its own.
class ContentMultipartViewMediator final : public ContentViewMediatorBase, public IInitializable, public ITickable {
public:
    ContentMultipartViewMediator(ViewerContext& viewer, ContentViewMediator& mainView, MultiView::Factory& multiViews)
        : ContentViewMediatorBase(viewer), _mainView(mainView), _multiViews(multiViews), _toolTip(viewer) {}

    void Initialize() override { SetMultipartState(State::InitializeMode); }
    void Tick() override;

private:
    using State = ContentMultipartState;

    /// Cuts short a transition that is under way, which then leads nowhere.
    void SetMultipartState(State newState);
    void AddListenersMainView();
    void StartMode();
    void StartSelectPart();
    void StartShowPart();
    void DisposeMode();
    void MoveMainView(const Rect& viewport, State next);
    void ShowPanels(bool areViewsShown) const;

    void DeselectLabels() const { _mainView.Labels().SetAllLabelActive(false); }
    void UpdateSelectedPart(const std::string& partName, bool isActive);
    void ShowSelectedText() const;

    void CreateParts();
    void CloseView(const Ref<MultiView>& view, const std::string& partName);
    void ClearMultiview();

    ContentViewMediator& _mainView;
    const MultiView::Factory& _multiViews;

    State _state = State::None;
    Tween _transition;
    /// Their names, the oldest first.
    std::vector<std::string> _selectedParts;
    /// From left to right.
    std::vector<Ref<MultiView>> _views;
    PartTooltip _toolTip;
};

} // namespace VRK::Views
