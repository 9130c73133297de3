/*
 * Ties popup signals to view factories: each kind of request has its own signal, its own handler
 * and its own factory. The mediator keeps no record of the popups it has shown; its only fields
 * are the references handed to the constructor. Whatever those refer to must therefore outlive it.
 */
#pragma once

#include "content/localization/localization_model.h"
#include "content/server/server_service.h"
#include "core/signals/popup_signals.h"
#include "platform/di/life_cycle.h"
#include "ui/popups/popup_hot_spot_list_view.h"
#include "ui/popups/popup_info_view.h"
#include "ui/popups/popup_input_view.h"
#include "ui/popups/popup_warning_ar_view.h"

namespace VRK::Views {

/// Makes, fills and shows a new popup for each request for one.
class PopupRequestMediator final : public Owner, public IInitializable {
public:
    PopupRequestMediator(SignalBus& signals, Models::LocalizationModel& localization, Services::ServerService& server,
                         PopupInfoView::Factory& infos, PopupInputView::Factory& inputs,
                         PopupWarningARView::Factory& warnings, PopupHotSpotListView::Factory& hotSpotLists)
        : _signals(signals),
          _localization(localization),
          _server(server),
          _infos(infos),
          _inputs(inputs),
          _warnings(warnings),
          _hotSpotLists(hotSpotLists) {}

    void Initialize() override;

private:
    // Being const, the handlers cannot record anything in the mediator itself, though they may
    // still change what _signals and _server refer to.
    void ShowPopupInfo(const PopupInfoViewSignal& request) const;
    void ShowPopupInput(const PopupInputViewSignal& request) const;
    void ShowPopupWarningAR(const PopupWarningARViewSignal& request) const;
    void ShowPopupHotSpotList(const PopupHotSpotListViewSignal& request) const;

    SignalBus& _signals;
    const Models::LocalizationModel& _localization;
    Services::ServerService& _server;
    const PopupInfoView::Factory& _infos;
    const PopupInputView::Factory& _inputs;
    const PopupWarningARView::Factory& _warnings;
    const PopupHotSpotListView::Factory& _hotSpotLists;
};

} // namespace VRK::Views
