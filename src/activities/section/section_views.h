/*
 * Turns a click on a section tile into a signal that carries no data. The signal's type is the
 * template argument and the only thing in which the six tiles differ here. Each is still a class
 * of its own, so that it can be registered, pooled and looked up by type.
 */
#pragma once

#include "core/signals/activity_signals.h"
#include "home/tiles/tile_view.h"

/// The tiles that lead to the activities of a category, and to each kind of them. Their templates have their titles.
namespace VRK::Views {

template <class Click>
class ActivitySectionView : public TileView {
    // An empty signal is enough: its type names the target, and the category is read from the
    // content model.
    void OnItemClick() override { Signals().Fire(Click{}); }

    VRK_FIELDS(ActivitySectionView, TileView)
};

class ActivityItemView final : public ActivitySectionView<ActivityItemClickViewSignal> {
    VRK_COMPONENT(ActivityItemView, ActivitySectionView)
};

class ActivityQuizView final : public ActivitySectionView<ActivityQuizClickViewSignal> {
    VRK_COMPONENT(ActivityQuizView, ActivitySectionView)
};

class ActivityPuzzleView final : public ActivitySectionView<ActivityPuzzleClickViewSignal> {
    VRK_COMPONENT(ActivityPuzzleView, ActivitySectionView)
};

class ActivityMultipleQuizView final : public ActivitySectionView<ActivityMultipleQuizItemClickViewSignal> {
    VRK_COMPONENT(ActivityMultipleQuizView, ActivitySectionView)
};

class ActivityMultiplePuzzlesView final : public ActivitySectionView<ActivityMultiplePuzzlesItemClickViewSignal> {
    VRK_COMPONENT(ActivityMultiplePuzzlesView, ActivitySectionView)
};

class ActivityClassificationView final : public ActivitySectionView<ActivityClassificationItemClickViewSignal> {
    VRK_COMPONENT(ActivityClassificationView, ActivitySectionView)
};

} // namespace VRK::Views
