#pragma once

#include "content/catalogue/content_model.h"
#include "content/downloads/download_tile.h"
#include "core/constants/localization_constants.h"
#include "core/signals/activity_signals.h"
#include "core/signals/catalogue_signals.h"
#include "core/signals/feedback_signals.h"

/// All that the five kinds of activity differ in. The views, commands and mediators of this folder take one as their
/// template argument.
///
/// Every kind has `Tile`, `ListKey` (the translation key of its list), `InCategory`, the signal
/// `TileClick` of one activity's tile, and the signal `Start`.
namespace VRK::Models {

// Those of one model, which are kept in the `Items` of their asset.

struct QuizKind {
    static constexpr TileKind Tile = TileKind::Quiz;
    static constexpr auto ListKey = LocalizationConstants::ActivityQuizzesKey;
    static constexpr auto MenuKey = LocalizationConstants::MoreQuizKey;
    static constexpr auto InCategory = &ContentModel::GetQuizzesInCurrentCategory;
    static constexpr auto Items = &ClientAssetModel::Quiz;

    using TileClick = QuizAssetItemClickViewSignal;
    using MenuClick = QuizClickViewSignal;
    using FeedbackClick = ShowFeedbackPopupFromQuizViewSignal;
    using Start = StartQuizCommandSignal;

    static TileClick ClickOn(int assetId, int /*gradeId*/, int itemId) { return {{}, assetId, itemId}; }
    static Start StartOf(const TileClick& click) { return {{}, click.Id, click.SelectedItemId}; }
    static int GradeOf(const TileClick&) { return -1; }
    static void Mark(ClientAssetModel& asset, const Start& start) {
        asset.IsQuizSelected = true;
        asset.SelectedQuizItemId = start.SelectedQuizItemId;
    }
};

struct PuzzleKind {
    static constexpr TileKind Tile = TileKind::Puzzle;
    static constexpr auto ListKey = LocalizationConstants::ActivityPuzzlesKey;
    static constexpr auto MenuKey = LocalizationConstants::MorePuzzleKey;
    static constexpr auto InCategory = &ContentModel::GetPuzzlesInCurrentCategory;
    static constexpr auto Items = &ClientAssetModel::Puzzle;

    using TileClick = PuzzleAssetItemClickViewSignal;
    using MenuClick = PuzzleClickViewSignal;
    using FeedbackClick = ShowFeedbackPopupFromPuzzleViewSignal;
    using Start = StartPuzzleCommandSignal;

    static TileClick ClickOn(int assetId, int gradeId, int itemId) { return {{}, assetId, gradeId, itemId}; }
    static Start StartOf(const TileClick& click) { return {{}, click.AssetId, click.SelectedItemId}; }
    static int GradeOf(const TileClick& click) { return click.GradeId; }
    static void Mark(ClientAssetModel& asset, const Start& start) {
        asset.IsPuzzleSelected = true;
        asset.SelectedPuzzleItemId = start.SelectedPuzzleItemId;
    }
};

// Those of several models, which the catalogue lists by themselves. `AfterDetails` is fired once the details of all
// their assets have come, and `AssetFor` stands for one of them as the selected asset.

struct MultipleQuizKind {
    static constexpr TileKind Tile = TileKind::MultipleQuiz;
    static constexpr auto ListKey = LocalizationConstants::ActivityMultipleQuizzesKey;
    static constexpr auto InCategory = &ContentModel::GetMultipleQuizInCurrentCategory;
    static constexpr auto ById = &ContentModel::GetMultipleQuizById;

    using TileClick = MultipleQuizAssetItemClickViewSignal;
    using Start = StartMultipleQuizCommandSignal;
    using AfterDetails = Start;

    static ClientAssetModel AssetFor(ActivityItems::value_type item) {
        return {.Quiz = {std::move(item)}, .IsMultipleQuizSelected = true};
    }
};

struct MultiplePuzzleKind {
    static constexpr TileKind Tile = TileKind::MultiplePuzzle;
    static constexpr auto ListKey = LocalizationConstants::ActivityMultiplePuzzlesKey;
    static constexpr auto InCategory = &ContentModel::GetMultiplePuzzleInCurrentCategory;
    static constexpr auto ById = &ContentModel::GetMultiplePuzzleById;

    using TileClick = MultiplePuzzleAssetItemClickViewSignal;
    using Start = StartMultiplePuzzleCommandSignal;
    using AfterDetails = Start;

    static ClientAssetModel AssetFor(ActivityItems::value_type item) {
        return {.Puzzle = {std::move(item)}, .IsMultiplePuzzleSelected = true};
    }
};

struct ClassificationKind {
    static constexpr TileKind Tile = TileKind::Classification;
    static constexpr auto ListKey = LocalizationConstants::ActivityClassificationsKey;
    static constexpr auto InCategory = &ContentModel::GetClassificationsInCurrentCategory;
    static constexpr auto ById = &ContentModel::GetClassificationById;

    using TileClick = ClassificationAssetItemClickViewSignal;
    using Start = StartClassificationCommandSignal;
    using AfterDetails = GetClassificationDetailsCommandSignal;
    /// On the busy overlay from the tap, before the details of the models are asked for.
    static constexpr auto TapOverlayKey = LocalizationConstants::LoadingKey;

    static ClientAssetModel AssetFor(ActivityItems::value_type item) {
        return {.Classification = std::move(item), .IsClassificationSelected = true};
    }
};

template <class Kind>
concept OfOneModel = requires { Kind::Items; };

} // namespace VRK::Models
