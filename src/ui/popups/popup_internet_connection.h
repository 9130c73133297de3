/*
 * Declares a view that only displays texts and passes on clicks, and a mediator that creates and
 * destroys it as the model changes. The keyboard focus follows the view's subscription hooks, so
 * it is held exactly between the two.
 */
#pragma once

#include "content/popups/no_connection_texts.h"
#include "content/popups/popup_model.h"
#include "core/screens/view_base.h"
#include "platform/di/life_cycle.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/text/label.h"

namespace VRK::Views {

/// Says that the server cannot be reached, and offers to try again or to quit.
class PopupInternetConnectionView final : public ViewBase {
public:
    using Factory = ViewFactory<PopupInternetConnectionView>;

    void InitUiComponents() override;
    void SetTexts(const Models::NoConnectionTexts& texts) const;

private:
    void SubscribeOnListeners() override { HoldFocus(true); }
    void UnsubscribeFromListeners() override { HoldFocus(false); }
    void HoldFocus(bool isHeld) const;

    Ref<Label> _title;
    Ref<Label> _message;
    Ref<Button> _retryButton;
    Ref<Button> _exitButton;

    VRK_COMPONENT(PopupInternetConnectionView, ViewBase, _title, _message, _retryButton, _exitButton)
};

/// Shows that popup for as long as the model wants it.
class PopupInternetConnectionMediator final : public Owner, public IInitializable {
public:
    // The mediator keeps references to all three, so they must outlive it.
    PopupInternetConnectionMediator(SignalBus& signals, Models::PopupModel& popups,
                                    PopupInternetConnectionView::Factory& factory)
        : _signals(signals), _popups(popups), _factory(factory) {}

    void Initialize() override;

private:
    // Creates the view for true and destroys it for false; a false without a view does nothing.
    void ShowInternetConnectionChanged(bool isShown);
    void OnRetryClick() const;

    SignalBus& _signals;
    Models::PopupModel& _popups;
    const PopupInternetConnectionView::Factory& _factory;
    // Empty until the popup is first shown. It is replaced at each showing.
    Ref<PopupInternetConnectionView> _view;
};

} // namespace VRK::Views
