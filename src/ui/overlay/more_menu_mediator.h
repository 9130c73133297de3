#pragma once

#include "content/catalogue/content_model.h"
#include "content/localization/localization_model.h"
#include "core/signals/asset_signals.h"
#include "platform/di/life_cycle.h"
#include "ui/overlay/popup_overlay_view.h"

namespace VRK::Views {

/// The menu of an asset's quizzes and puzzles, which its tile opens on the phone.
class MoreMenuMediator final : public Owner, public IInitializable {
public:
    MoreMenuMediator(SignalBus& signals, PopupOverlayBase::Factory& factory, Models::ContentModel& content,
                     Models::LocalizationModel& localization)
        : _signals(signals), _factory(factory), _content(content), _localization(localization) {}

    void Initialize() override;

private:
    /// The activities of one kind.
    struct ActivityData {
        std::size_t count = 0;
        std::string_view captionKey;
        /// Starts the only one.
        AnySignal start;
        /// Lists several.
        AnySignal list;
    };

    void CreateMoreDropdownMobile(const MoreDropdownClickViewSignal& click);
    /// `chosen` is shared by the entries of one menu.
    void ProcessActivities(const Ref<CanvasPanel>& panel, int assetId, const std::shared_ptr<bool>& chosen,
                           const ActivityData& activities);
    void StartWithDetails(int assetId, AnySignal start) const;

    SignalBus& _signals;
    const PopupOverlayBase::Factory& _factory;
    Models::ContentModel& _content;
    const Models::LocalizationModel& _localization;
};

} // namespace VRK::Views
