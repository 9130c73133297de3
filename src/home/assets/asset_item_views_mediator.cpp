/*
 * Translates the signals of asset tiles into commands, looking up what the commands need in the
 * content model, the cache and the current language. The handlers for the menu, descriptions,
 * feedback and activities are subscribed on the PC interface alone; opening, favourites and
 * downloads are answered everywhere. A toggle has already moved when its signal arrives, so a
 * failed request leads back through `AssetStates`, which sets the tile from the models. A
 * description takes two steps: `_asked` remembers the key on the click, and the window is placed
 * when it is added.
 */
#include "home/assets/asset_item_views_mediator.h"

#include "core/services/device_info.h"
#include "core/signals/activity_signals.h"
#include "core/signals/feedback_signals.h"
#include "platform/ui/controls/scroll_view.h"
#include "ui/descriptions/description_view.h"
#include "ui/descriptions/floating_window.h"

namespace VRK::Views {

void AssetItemViewsMediator::Initialize() {
    SignalBus& signals = _tiles.signals;
    signals.Subscribe<AssetItemClickViewSignal>(this, [this](const AssetItemClickViewSignal& click) {
        _tiles.Open(AssetItemClickCommandSignal{.Id = click.AssetId, .GradeId = click.GradeId},
                    {{click.AssetId, click.GradeId}});
    });
    signals.Subscribe<FavouriteToggleClickViewSignal>(this, &AssetItemViewsMediator::OnFavouriteToggle);
    signals.Subscribe<DownloadToggleClickViewSignal>(this, &AssetItemViewsMediator::OnDownloadToggle);
    if (DeviceInfo::IsPCInterface()) {
        signals.Subscribe<MoreDropdownClickViewSignal>(this, &AssetItemViewsMediator::OnMoreClick);
        signals.Subscribe<DescriptionClickViewSignal>(this, &AssetItemViewsMediator::OnDescriptionClick);
        _descriptions.Added.Add(this, &AssetItemViewsMediator::PlaceBesideTile);
        signals.Subscribe<ShowFeedbackPopupFromAssetViewSignal>(
            this, [this](const ShowFeedbackPopupFromAssetViewSignal& click) { _tiles.AskForFeedback(click.Id); });
        SubscribeToActivities();
    }

    // The failure names just the asset, so one handler serves favourites and downloads alike.
    _tiles.content.OnAssetRequestFailed.Add(this, &AssetItemViewsMediator::RestoreToggles);
    _tiles.localization.OnLanguageChanged.Add(this, &AssetItemViewsMediator::Retitle);
}

void AssetItemViewsMediator::SubscribeToActivities() {
    SignalBus& signals = _tiles.signals;
    signals.Subscribe<QuizClickViewSignal>(this, [this](const QuizClickViewSignal& click) {
        _tiles.Open(StartQuizCommandSignal{.Id = click.AssetId, .SelectedQuizItemId = click.SelectedItemId},
                    {{click.AssetId, click.GradeId}});
    });
    signals.Subscribe<PuzzleClickViewSignal>(this, [this](const PuzzleClickViewSignal& click) {
        _tiles.Open(StartPuzzleCommandSignal{.Id = click.AssetId, .SelectedPuzzleItemId = click.SelectedItemId},
                    {{click.AssetId, click.GradeId}});
    });

    // The two arguments are empty values that serve to name the types. `signals` refers to the bus
    // in `_tiles`, not to something local, so the handler may keep it after this function returns.
    const auto unfold = [&]<class Click, class Create>(Click, Create) {
        signals.Subscribe<Click>(this, [&signals](const Click& click) {
            // Clearing comes first; in the other order it could take away the entries just made.
            signals.Fire(DestroyDropdownActivitiesCommandSignal{.AssetItem = click.AssetItem});
            signals.Fire(Create{.AssetItem = click.AssetItem});
        });
    };
    unfold(OnDropdownMultipleQuizClickViewSignal{}, CreateDropdownMultipleQuizCommandSignal{});
    unfold(OnDropdownMultiplePuzzleClickViewSignal{}, CreateDropdownMultiplePuzzleCommandSignal{});
}

void AssetItemViewsMediator::OnFavouriteToggle(const FavouriteToggleClickViewSignal& signal) const {
    if (signal.IsAdded) {
        _tiles.signals.Fire(AddToFavouritesCommandSignal{.GradeId = signal.GradeId, .AssetId = signal.AssetId});
    } else {
        _tiles.signals.Fire(RemoveFromFavouritesCommandSignal{.GradeId = signal.GradeId, .AssetId = signal.AssetId});
    }
}

// Switching off sends the same command whether the file is still on its way or already there.
// Switching on starts a download unless the cache reports the version that the catalogue lists. An
// id that the catalogue does not know is ignored.
void AssetItemViewsMediator::OnDownloadToggle(const DownloadToggleClickViewSignal& signal) const {
    const auto asset = _tiles.content.GetAssetById(signal.Id);
    if (!asset) return;

    if (!signal.IsToggleOn) {
        _tiles.RunWithDetails(CancelDownloadProgressCommandSignal{.Id = signal.Id}, {{signal.Id}});
    } else if (!_cache.IsAssetExistsAndDeleteOldVersion(signal.Id, asset->Asset->Version)) {
        _tiles.RunWithDetails(StartDownloadAssetCommandSignal{.Id = signal.Id}, {{signal.Id}});
    }
}

void AssetItemViewsMediator::OnDescriptionClick(const DescriptionClickViewSignal& signal) {
    const std::string key = std::to_string(signal.Id);
    // A description that is already open is not requested again.
    if (_descriptions.Contains(key)) return;

    const auto asset = _tiles.content.GetAssetById(signal.Id);
    const std::string& culture = _tiles.localization.CurrentLanguageCultureCode();
    const auto descriptions = _tiles.content.GetCurrentAssetLocalDesc(signal.Id, false);
    // The culture must match exactly. There is no fallback to another language: without a text in
    // the current one, the click has no effect.
    const auto description = std::ranges::find(descriptions, culture, &Server::AssetLocalDesc::Culture);
    if (!asset || description == descriptions.end()) return;

    // Set before the signal goes out, because the window may be added while `Fire` is still
    // running.
    _asked = key;
    _tiles.signals.Fire(GetDescriptionCommandSignal{
        .AssetId = key,
        .Title = _tiles.TitleOf(*asset),
        .CultureCode = culture,
        .DescriptionUrl = description->DescriptionUrl,
        .IncludeTeacherAudioFile = true,
    });
}

void AssetItemViewsMediator::PlaceBesideTile(const Ref<DescriptionView>& window) {
    // Reads and clears the key in one step. After a tile asks for 42, window "42" matches and is
    // placed; if "42" is opened later from elsewhere, it is compared with an empty key and stays
    // where it is.
    if (window->WindowKey() != std::exchange(_asked, {})) return;
    for (const auto& tile : _tiles.home.Tiles.All<AssetItemView>()) {
        const auto grid = tile->Object().FindInParents<ScrollView>();
        // The list may hold several tiles of one asset, under different grades or inactive. The
        // first that is active and lies inside a scroll view is taken, since the grid's viewport
        // bounds the placing.
        if (std::to_string(tile->AssetId) != window->WindowKey() || !tile->Object().IsActiveInTree() || !grid) continue;
        return window->Object().Get<FloatingWindow>()->PlaceBeside(*tile->Object().Get<RectTransform>(),
                                                                   grid->Viewport());
    }
}

// Each click makes a new menu, as a closed one is destroyed. Whether a description exists is asked
// for the current culture, the same one that `OnDescriptionClick` looks for.
void AssetItemViewsMediator::OnMoreClick(const MoreDropdownClickViewSignal& signal) const {
    const std::string& culture = _tiles.localization.CurrentLanguageCultureCode();
    signal.AssetItem->ShowMenu(_menus.Create(), _tiles.content.HasDescription(signal.Id, culture, false));
}

void AssetItemViewsMediator::RestoreToggles(int assetId) const {
    // Goes on after a match, since the same asset can have a tile under more than one grade.
    // `ShowOn` sets the toggles silently, so restoring them sends no new request.
    for (const auto& tile : _tiles.home.Tiles.All<AssetItemView>()) {
        if (tile->AssetId == assetId) _states.ShowOn(*tile);
    }
}

void AssetItemViewsMediator::Retitle() const {
    for (const auto& tile : _tiles.home.Tiles.All<AssetItemView>()) {
        // A tile whose asset is no longer found keeps its old title.
        if (const auto asset = _tiles.content.GetAssetById(tile->AssetId)) tile->SetTitle(_tiles.TitleOf(*asset));
    }
}

} // namespace VRK::Views
