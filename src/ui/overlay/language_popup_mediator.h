#pragma once

#include "content/localization/localization_model.h"
#include "core/signals/popup_signals.h"
#include "platform/di/life_cycle.h"
#include "platform/di/signal_bus.h"
#include "ui/panels/canvas_panel.h"

namespace VRK::Views {

/// The phone's list of languages, which the login screen and the home screen both ask for.
class LanguagePopupMediator final : public Owner, public IInitializable {
public:
    LanguagePopupMediator(SignalBus& signals, CanvasPanel::Factory& factory, Models::LocalizationModel& localization)
        : _signals(signals), _factory(factory), _localization(localization) {}

    void Initialize() override;

private:
    void Show(const PopupOverlaySignal& request) const;
    void CreateLanguagesPopup();
    void AddLanguage(int index);

    SignalBus& _signals;
    const CanvasPanel::Factory& _factory;
    Models::LocalizationModel& _localization;
    Ref<CanvasPanel> _view;
};

} // namespace VRK::Views
