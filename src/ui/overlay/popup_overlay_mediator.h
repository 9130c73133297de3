#pragma once

#include "content/catalogue/content_model.h"
#include "content/downloads/download_model.h"
#include "content/localization/localization_model.h"
#include "content/popups/popup_model.h"
#include "core/signals/popup_signals.h"
#include "platform/di/life_cycle.h"
#include "ui/overlay/popup_overlay_view.h"

namespace VRK::Views {

/// Answers `PopupOverlaySignal`, and shows on the busy overlay how far the selected asset or activity has downloaded.
class PopupOverlayMediator final : public Owner, public IInitializable {
public:
    PopupOverlayMediator(SignalBus& signals, PopupOverlayBase::Factory& factory, Models::ContentModel& content,
                         Models::DownloadModel& downloads, Models::LocalizationModel& localization,
                         Models::PopupModel& popups)
        : _signals(signals),
          _factory(factory),
          _content(content),
          _downloads(downloads),
          _localization(localization),
          _popups(popups) {}

    void Initialize() override;

private:
    void Show(const PopupOverlaySignal& request);
    void ShowPopup(bool isShown) const;
    void SetPopupData(const PopupOverlaySignal& request) const;

    void UpdateProgressSlider(const Models::DownloadModel::Download& download) const;
    /// The download goes on, but no longer opens its module.
    void OnCloseProgressClick() const;
    void OnCancelProgressClick() const;
    void OnCancelWaitClick();

    SignalBus& _signals;
    const PopupOverlayBase::Factory& _factory;
    const Models::ContentModel& _content;
    Models::DownloadModel& _downloads;
    const Models::LocalizationModel& _localization;
    Models::PopupModel& _popups;
    Ref<PopupOverlayBase> _view;
    Ref<PopupOverlayBase> _recordingFrame;
    /// What the wait on show would have come to.
    Callback<> _cancelWait;
};

} // namespace VRK::Views
