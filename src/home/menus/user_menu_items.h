/*
 * Defines the entries of the user menu as uses of one template, which takes the name to announce
 * and the signal to fire. The final classes add only their component declaration, so a new entry
 * needs a name, a signal, such a class and a registration.
 */
#pragma once

#include "core/constants/localization_constants.h"
#include "core/signals/home_signals.h"
#include "core/signals/sign_in_signals.h"
#include "home/menus/menu_item_view.h"

/// The entries of the user menu.
namespace VRK::Views {

/// Announces itself under `Name` when the menu is first opened, and fires `Click` for a click.
template <const char* Name, SignalType Click>
class UserMenuItem : public MenuItemView {
    void OnCreated() override {
        // Connects the button to OnClick; without this call the entry would announce itself but
        // ignore clicks.
        MenuItemView::OnCreated();
        // Name is fixed at compile time, so the entry is announced under the same name in every
        // language.
        Signals().Fire(SaveRightMenuItemViewSignal{.MenuItemName = Name, .MenuItem = this});
    }

    void OnClick() const override { Signals().Fire(Click{}); }
};

class FavoritesViewItem final : public UserMenuItem<LocalizationConstants::FavouritesKey, FavoritesClickViewSignal> {
    // The base named here is MenuItemView and not the template in between, which is not registered
    // itself. The other entries do the same.
    VRK_COMPONENT(FavoritesViewItem, MenuItemView)
};

class RecentlyViewedViewItem final
    : public UserMenuItem<LocalizationConstants::RecentlyViewedKey, RecentlyViewedClickViewSignal> {
    VRK_COMPONENT(RecentlyViewedViewItem, MenuItemView)
};

class MyContentViewItem final : public UserMenuItem<LocalizationConstants::MyContentKey, MyContentClickViewSignal> {
    VRK_COMPONENT(MyContentViewItem, MenuItemView)
};

// Its signal differs from HomeTabMyTeacherClickViewSignal, which the tab on the home screen fires.
class MyTeacherViewItem final
    : public UserMenuItem<LocalizationConstants::MyTeacherKey, RightMenuMyTeacherClickViewSignal> {
    VRK_COMPONENT(MyTeacherViewItem, MenuItemView)
};

class MetaDataItem final : public UserMenuItem<LocalizationConstants::MetaDataKey, MetaDataClickViewSignal> {
    VRK_COMPONENT(MetaDataItem, MenuItemView)
};

class ChangePasswordItem final
    : public UserMenuItem<LocalizationConstants::ChangePasswordKey, ChangePasswordClickViewSignal> {
    VRK_COMPONENT(ChangePasswordItem, MenuItemView)
};

class SignOutViewItem final : public UserMenuItem<LocalizationConstants::LogoutKey, SignOutClickViewSignal> {
    VRK_COMPONENT(SignOutViewItem, MenuItemView)
};

} // namespace VRK::Views
