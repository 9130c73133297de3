#pragma once

#include "content/catalogue/content_model.h"
#include "content/localization/localization_model.h"
#include "core/signals/download_signals.h"
#include "core/signals/feedback_signals.h"
#include "core/signals/home_signals.h"
#include "home/home_model.h"
#include "home/menus/menu_commands.h"
#include "platform/di/life_cycle.h"
#include "platform/di/signal_bus.h"

namespace VRK::Views {

/// What the commands and mediators of the tiles work with.
struct TileContext {
    TileContext(Models::HomeModel& home, SignalBus& signals, Models::ContentModel& content,
                Models::LocalizationModel& localization)
        : home(home), signals(signals), content(content), localization(localization) {}

    /// Fetches the details of the assets under the busy overlay, and fires `action` once they have all come.
    void RunWithDetails(AnySignal action, std::vector<AssetInGrade> assets) const {
        content.AssetDetailsSignalSource = std::move(action);
        signals.Fire(StartAssetDetailsCommandSignal{.Ids = std::move(assets)});
    }

    /// The same for an action that leaves the home screen.
    void Open(AnySignal action, std::vector<AssetInGrade> assets) const {
        HideSideMenus(signals);
        RunWithDetails(std::move(action), std::move(assets));
    }

    void AskForFeedback(int assetId) const {
        RunWithDetails(ShowMainFeedbackPanelCommandSignal{.Id = assetId, .Type = Models::FeedbackType::Home},
                       {{assetId}});
    }

    std::string TitleOf(const Models::ClientAssetModel& asset) const {
        return asset.NameIn(localization.CurrentLanguageCultureCode(), localization.FallbackCultureCode);
    }

    Models::HomeModel& home;
    SignalBus& signals;
    Models::ContentModel& content;
    Models::LocalizationModel& localization;
};

/// The base of a mediator that serves all tiles of one kind.
class TileMediator : public Owner, public IInitializable {
public:
    explicit TileMediator(TileContext& tiles) : _tiles(tiles) {}

protected:
    const TileContext& _tiles;
};

} // namespace VRK::Views
