#pragma once

#include "core/signals/activity_signals.h"
#include "home/tiles/tile_context.h"

namespace VRK::Views {

/// Answers a tap on a tile of the section by building the grid that it leads to.
template <class Click, class Open>
class ActivitySectionMediator : public TileMediator {
public:
    using TileMediator::TileMediator;

    void Initialize() override {
        _tiles.signals.Subscribe<Click>(this, [this] { _tiles.signals.Fire(Open{}); });
    }
};

/// Also adds the way to the activities to the grid of each category that has some. It must be bound after the home
/// screen's mediator, which builds that grid on the same events.
class ActivitiesItemViewMediator final
    : public ActivitySectionMediator<ActivityItemClickViewSignal, CreateActivitiesScreenCommandSignal> {
public:
    using ActivitySectionMediator::ActivitySectionMediator;

    void Initialize() override {
        ActivitySectionMediator::Initialize();
        Models::ContentModel& content = _tiles.content;
        for (Event<>* changed : {&content.OnSubjectChanged, &content.OnTopicChanged, &content.OnSubtopicChanged}) {
            changed->Add(this, &ActivitiesItemViewMediator::OnCategoryChanged);
        }
    }

private:
    void OnCategoryChanged() const {
        if (!_tiles.content.HasCategoryAnyActivity()) return;
        if (_tiles.content.HasCategoryOnlyOwnAssets()) {
            _tiles.signals.Fire(CreateActivitiesScreenWithHeadersCommandSignal{});
        } else {
            _tiles.signals.Fire(CreateActivityItemCommandSignal{});
        }
    }
};

using ActivityQuizViewMediator = ActivitySectionMediator<ActivityQuizClickViewSignal, CreateQuizAssetsCommandSignal>;
using ActivityPuzzleViewMediator =
    ActivitySectionMediator<ActivityPuzzleClickViewSignal, CreatePuzzleAssetsCommandSignal>;
using ActivityMultipleQuizViewMediator =
    ActivitySectionMediator<ActivityMultipleQuizItemClickViewSignal, CreateMultipleQuizAssetsCommandSignal>;
using ActivityMultiplePuzzlesViewMediator =
    ActivitySectionMediator<ActivityMultiplePuzzlesItemClickViewSignal, CreateMultiplePuzzleAssetsCommandSignal>;
using ActivityClassificationViewMediator =
    ActivitySectionMediator<ActivityClassificationItemClickViewSignal, CreateClassificationAssetsCommandSignal>;

} // namespace VRK::Views
