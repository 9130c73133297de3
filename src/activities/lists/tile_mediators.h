#pragma once

#include "activities/activity_title.h"
#include "activities/classification/classification_details_model.h"
#include "activities/lists/activity_tiles.h"
#include "content/popups/failure_keys.h"
#include "content/popups/notifier.h"
#include "home/tiles/tile_context.h"

/// Each starts the activities of one kind, whether their click signal comes from a tile, a menu or the viewer. The bars
/// of the tiles and the start after a download are `DownloadFollower`'s.
namespace VRK::Views {

/// Keeps the tiles of a kind in the current language. The tiles of an activity of one model take the model's name then,
/// whichever of its activities they stand for.
template <class Kind>
class ActivityTileMediator : public TileMediator {
public:
    using TileMediator::TileMediator;

    void Initialize() override {
        _tiles.localization.OnLanguageChanged.Add(this, [this] {
            for (const auto& tile : _tiles.home.Tiles.All<ActivityAssetView<Kind>>()) {
                if constexpr (Models::OfOneModel<Kind>) {
                    if (const auto asset = _tiles.content.GetAssetById(tile->Id))
                        tile->SetTitle(AssetTitleOf(*asset, _tiles.localization));
                } else {
                    tile->SetTitle(TitleOf(*tile->Item, _tiles.localization));
                }
            }
        });
    }
};

template <class Kind>
class SingleActivityMediator final : public ActivityTileMediator<Kind> {
public:
    using ActivityTileMediator<Kind>::ActivityTileMediator;

    void Initialize() override {
        ActivityTileMediator<Kind>::Initialize();
        const TileContext& tiles = this->_tiles;
        tiles.signals.Subscribe<Click>(this, [&tiles](const Click& click) {
            const auto start = Kind::StartOf(click);
            tiles.Open(start, {{start.Id, Kind::GradeOf(click)}});
        });
        tiles.signals.Subscribe<Feedback>(this, [&tiles](const Feedback& click) { tiles.AskForFeedback(click.Id); });
    }

private:
    using Click = typename Kind::TileClick;
    using Feedback = typename Kind::FeedbackClick;
};

template <class Kind>
class MultipleActivityMediator : public ActivityTileMediator<Kind> {
public:
    MultipleActivityMediator(TileContext& tiles, Services::Notifier& notifier)
        : ActivityTileMediator<Kind>(tiles), _notifier(notifier) {}

    void Initialize() override {
        ActivityTileMediator<Kind>::Initialize();
        this->_tiles.signals.template Subscribe<Click>(this, &MultipleActivityMediator::StartActivity);
    }

private:
    using Click = typename Kind::TileClick;

    void StartActivity(const Click& click) const {
        if constexpr (requires { Kind::TapOverlayKey; }) _notifier.ShowOverlay(Kind::TapOverlayKey);
        const auto activity = (this->_tiles.content.*Kind::ById)(click.Id);
        if (!activity) return _notifier.ShowFailure(LocalizationConstants::ActivityIdNotFoundKey);

        std::vector<AssetInGrade> assets;
        for (const auto& model : activity->ActivityItem->assetContent) assets.push_back({model.assetId});
        if (assets.empty()) return _notifier.ShowFailure(FailureKeys::EmptyActivity);
        this->_tiles.Open(typename Kind::AfterDetails{.Id = click.Id}, std::move(assets));
    }

    const Services::Notifier& _notifier;
};

using QuizAssetViewMediator = SingleActivityMediator<Models::QuizKind>;
using PuzzleAssetViewMediator = SingleActivityMediator<Models::PuzzleKind>;
using MultipleQuizAssetViewMediator = MultipleActivityMediator<Models::MultipleQuizKind>;
using MultiplePuzzleAssetViewMediator = MultipleActivityMediator<Models::MultiplePuzzleKind>;

/// A classification needs one more reply, and starts when that has reached its model.
class ClassificationAssetViewMediator final : public MultipleActivityMediator<Models::ClassificationKind> {
public:
    ClassificationAssetViewMediator(TileContext& tiles, Services::Notifier& notifier,
                                    Models::ClassificationDetailsModel& details)
        : MultipleActivityMediator(tiles, notifier), _details(details) {}

    void Initialize() override {
        MultipleActivityMediator::Initialize();
        _details.OnClassificationDetailsModelUpdated.Add(
            this, [this] { _tiles.signals.Fire(StartClassificationCommandSignal{.Id = _details.ClassificationId}); });
    }

private:
    Models::ClassificationDetailsModel& _details;
};

} // namespace VRK::Views
