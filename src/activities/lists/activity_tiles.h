/*
 * One class template gives the tiles of all five activity lists their behaviour; the kind passed
 * to it supplies the signals and the tile kind. Whoever spawns a tile writes its public fields
 * afterwards, and a click reads them when it happens. Compile-time branches on `OfOneModel` part
 * the activities that belong to one asset, which get a feedback button and a click signal made of
 * three values, from the others, whose click carries just the id.
 */
#pragma once

#include "activities/activity_kinds.h"
#include "home/tiles/progress_tile_view.h"
#include "platform/ui/controls/button.h"

namespace VRK::Views {

/// The tile of one activity in the list of its kind.
template <class ActivityKind>
class ActivityAssetView : public ProgressTileView {
public:
    using Kind = ActivityKind;

    // Quiz and puzzle tiles of asset 7 both carry Id 7, so the id alone would not tell them apart.
    bool StandsFor(Models::TileKind kind, int id) const override { return kind == Kind::Tile && id == Id; }

    /// Does nothing on a tile whose template has no such button.
    void SetFeedbackAvailability(bool isAvailable) {
        if (_feedbackButton) _feedbackButton->SetActive(isAvailable);
    }

    /// That of the asset for an activity of one model, and else the activity's own.
    int Id = 0;
    // The list command sets it only for activities of one model; elsewhere it stays -1 and no
    // click reads it.
    int GradeId = -1;
    // Must be set before the first click or change of language, as one or the other dereferences
    // it, depending on the kind.
    std::shared_ptr<const Server::ActivityItem> Item;

private:
    void OnFieldsSet() override {
        ProgressTileView::OnFieldsSet();
        if constexpr (Models::OfOneModel<Kind>) {
            _feedbackButton = Object().FindChild("Thumbnail/Button_Feedback");
            if (!_feedbackButton) return;
            // Captures the tile and not its id, so that an Id assigned after this subscription
            // still counts.
            _feedbackButton->Get<Button>()->Clicked.Add(
                this, [this] { Signals().Fire(typename Kind::FeedbackClick{.Id = Id}); });
        }
    }

    void OnItemClick() override {
        if constexpr (Models::OfOneModel<Kind>) {
            Signals().Fire(Kind::ClickOn(Id, GradeId, Item->itemId));
        } else {
            Signals().Fire(typename Kind::TileClick{.Id = Id});
        }
    }

    Ref<SceneObject> _feedbackButton;

    VRK_FIELDS(ActivityAssetView, ProgressTileView)
};

class QuizAssetView final : public ActivityAssetView<Models::QuizKind> {
    VRK_COMPONENT(QuizAssetView, ActivityAssetView)
};

class PuzzleAssetItemView final : public ActivityAssetView<Models::PuzzleKind> {
    VRK_COMPONENT(PuzzleAssetItemView, ActivityAssetView)
};

class MultipleQuizAssetItemView final : public ActivityAssetView<Models::MultipleQuizKind> {
    VRK_COMPONENT(MultipleQuizAssetItemView, ActivityAssetView)
};

class MultiplePuzzleAssetItemView final : public ActivityAssetView<Models::MultiplePuzzleKind> {
    VRK_COMPONENT(MultiplePuzzleAssetItemView, ActivityAssetView)
};

class ClassificationAssetItemView final : public ActivityAssetView<Models::ClassificationKind> {
    VRK_COMPONENT(ClassificationAssetItemView, ActivityAssetView)
};

} // namespace VRK::Views
