#pragma once

#include "content/server/records/type_counts.h"
#include "core/signals/browsing_signals.h"
#include "home/tiles/tile_view.h"

namespace VRK::Views {

/// The tile of a node of the catalogue.
class CategoryItemView : public TileView {
public:
    /// Fills the counters that the template has, each of which is named after its kind of asset, and hides those at 0.
    void SetCounts(const Server::TypeCounts& counts);

    int ParentId = 0;
    int Id = 0;

protected:
    template <class Signal>
    void Report() const {
        Signals().Fire(Signal{.ParentId = ParentId, .Id = Id});
    }

    VRK_FIELDS(CategoryItemView, TileView)
};

/// Only the phone has these two; the PC interface lists grades and subjects in its left menu.
class GradeItemView final : public CategoryItemView {
    void OnItemClick() override { Report<GradeMenuItemClickViewSignal>(); }

    VRK_COMPONENT(GradeItemView, CategoryItemView)
};

class SubjectItemView final : public CategoryItemView {
    void OnItemClick() override { Report<SubjectMenuItemClickViewSignal>(); }

    VRK_COMPONENT(SubjectItemView, CategoryItemView)
};

class TopicItemView final : public CategoryItemView {
    void OnItemClick() override { Report<TopicItemClickViewSignal>(); }

    VRK_COMPONENT(TopicItemView, CategoryItemView)
};

class SubtopicItemView final : public CategoryItemView {
    void OnItemClick() override { Report<SubtopicItemClickViewSignal>(); }

    VRK_COMPONENT(SubtopicItemView, CategoryItemView)
};

} // namespace VRK::Views
