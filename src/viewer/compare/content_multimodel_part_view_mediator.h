#pragma once

#include "platform/di/life_cycle.h"
#include "viewer/compare/compare_half.h"
#include "viewer/compare/part_views.h"
#include "viewer/mediator/content_view_mediator_base.h"

namespace VRK::Views {

/// Lets each half of a compare choose one of its parts, and look at that in a view which covers the half.
class ContentMultimodelPartViewMediator final : public ContentViewMediatorBase,
                                                public IInitializable,
                                                public ITickable {
public:
    ContentMultimodelPartViewMediator(ViewerContext& viewer, MultiView::Factory& multiViews)
        : ContentViewMediatorBase(viewer), _multiViews(multiViews), _toolTip(viewer) {}

    void Initialize() override;
    void Tick() override;

    /// The half must last until its back button is pressed, or until `DestroyMode`.
    void InitMultimodelPart(const CompareHalf& half);
    /// Folds every part view away, and forgets both halves.
    void DestroyMode();

private:
    /// A half that is choosing a part. It owns the listeners of that half's panel.
    struct Selection : Owner {
        explicit Selection(const CompareHalf& half) : half(half) {}

        const CompareHalf& half;
        Ref<ObjectHighlighter> part;
        Ref<MultiView> view;
    };

    void SelectModelPart(bool isSelected, const Ref<ObjectHighlighter>& part);
    void ShowSelectedText(const Selection& selection) const;
    void DisposeMultimodelPart(const CompareHalf& half);
    void ApplyPart(Selection& selection);
    void DestroyMultipartView(Selection& selection) const;

    const MultiView::Factory& _multiViews;
    /// By the half's layer.
    std::map<int, Selection> _selections;
    PartTooltip _toolTip;
};

} // namespace VRK::Views
