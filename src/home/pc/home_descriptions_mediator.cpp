/*
 * Turns the signals of description windows into commands while the home screen is active.
 * Activation creates the owner in _showing and ties the listeners to it; deactivation closes the
 * windows and then destroys that owner, which ends the listening. The listener for the font size
 * belongs to the mediator itself, so it also works while the home screen is hidden.
 */
#include "home/pc/home_descriptions_mediator.h"

#include "core/signals/application_signals.h"
#include "core/signals/description_signals.h"

namespace VRK::Views {

void HomeDescriptionsMediator::Initialize() {
    _signals.Subscribe<OnHomeActivatedViewSignal>(this, &HomeDescriptionsMediator::OnViewEnable);
    _signals.Subscribe<OnHomeDeactivatedViewSignal>(this, &HomeDescriptionsMediator::OnViewDisable);
    _accessibility.OnFontSizeChanged.Add(this, [this] { _signals.Fire(UpdateDescriptionFontSizeCommandSignal{}); });
}

void HomeDescriptionsMediator::OnViewEnable() {
    // Emplacing destroys an owner that is still there, so two activations in a row do not lead to
    // two answers for each signal.
    Owner* showing = &_showing.emplace();

    _signals.Subscribe<OnDescriptionCloseClickViewSignal>(
        showing, [this](const OnDescriptionCloseClickViewSignal& close) {
            _signals.Fire(RemoveDescriptionFromArrayCommandSignal{.AssetId = close.AssetId, .LabelId = close.LabelId});
        });
    _signals.Subscribe<LoadAndPlayDescriptionViewSignal>(showing, [this](const LoadAndPlayDescriptionViewSignal& play) {
        // The others are paused before this one is loaded, so that two descriptions do not play at
        // once.
        _signals.Fire(PauseAllExceptActiveDescriptionCommandSignal{.Id = play.Id});
        _signals.Fire(LoadAndPlayDescriptionCommandSignal{.AudioSource = play.AudioSource,
                                                          .CultureCode = play.CultureCode,
                                                          .Description = play.Description,
                                                          .IsShowPopupOverlay = true});
    });
    _signals.Subscribe<PauseAllExceptActiveDescriptionViewSignal>(
        showing, [this](const PauseAllExceptActiveDescriptionViewSignal& pause) {
            _signals.Fire(PauseAllExceptActiveDescriptionCommandSignal{.Id = pause.Id});
        });
    // Tied to showing as well, so a change of language made away from the home screen is not
    // passed on.
    _localization.OnLanguageChanged.Add(showing, [this] {
        _signals.Fire(
            GetLanguageChangedDescriptionViewCommandSignal{.CultureCode = _localization.CurrentLanguageCultureCode()});
    });
}

void HomeDescriptionsMediator::OnViewDisable() {
    // First, so that the windows' notices of their closing are still heard.
    _signals.Fire(CloseAllOpenedDescriptionsCommandSignal{});
    _showing.reset();
}

} // namespace VRK::Views
