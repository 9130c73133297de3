/*
 * Forwards a click on a category tile as a selection command with the same two ids, through one
 * template for topics and subtopics.
 */
#pragma once

#include "core/signals/browsing_signals.h"
#include "home/tiles/tile_context.h"

namespace VRK::Views {

/// Selects the node whose tile was tapped.
template <class Click, class Select>
class CategoryItemViewMediator final : public TileMediator {
public:
    using TileMediator::TileMediator;

    void Initialize() override {
        // The signal types alone tell the levels apart, so each `Click` must be paired with the
        // `Select` of its own level.
        _tiles.signals.Subscribe<Click>(this, [this](const Click& click) {
            _tiles.signals.Fire(Select{.ParentId = click.ParentId, .Id = click.Id});
        });
    }
};

using TopicItemViewMediator = CategoryItemViewMediator<TopicItemClickViewSignal, TopicItemClickCommandSignal>;
using SubtopicItemViewMediator = CategoryItemViewMediator<SubtopicItemClickViewSignal, SubtopicItemClickCommandSignal>;

} // namespace VRK::Views
