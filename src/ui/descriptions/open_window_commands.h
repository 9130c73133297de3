/*
 * Applies one action to the description windows that are open, through the collection that the
 * commands share by reference. Most of the work is left to the views: pausing goes through their
 * play toggle and closing through their own close handler, so a pending load is given up as well.
 * Only removal changes the collection itself here.
 */
#pragma once

#include "core/signals/description_signals.h"
#include "platform/di/command.h"
#include "ui/accessibility/accessibility_model.h"
#include "ui/descriptions/description_view.h"
#include "ui/descriptions/opened_descriptions.h"

/// What is done to the description windows that are open.
namespace VRK::Commands {

/// Leave the signal out for a command that does not read it.
template <class Signal = void>
class OpenWindowsCommand : public std::conditional_t<std::is_void_v<Signal>, ICommand, ICommandWithParameters<Signal>> {
public:
    explicit OpenWindowsCommand(Models::OpenedDescriptions& opened) : _opened(opened) {}

protected:
    Models::OpenedDescriptions& _opened;
};

class PauseAllDescriptionsAudioCommand final : public OpenWindowsCommand<> {
public:
    using OpenWindowsCommand::OpenWindowsCommand;
    void Execute() override {
        for (const auto& view : _opened.All()) view->PlaySound(false);
    }
};

class PauseAllExceptActiveDescriptionCommand final
    : public OpenWindowsCommand<PauseAllExceptActiveDescriptionCommandSignal> {
public:
    using OpenWindowsCommand::OpenWindowsCommand;
    // An Id that matches no open window pauses them all.
    void Execute(const PauseAllExceptActiveDescriptionCommandSignal& signal) override {
        for (const auto& view : _opened.All()) {
            if (view->WindowKey() != signal.Id) view->PlaySound(false);
        }
    }
};

class ClearAllDescriptionsAudioCommand final : public OpenWindowsCommand<> {
public:
    using OpenWindowsCommand::OpenWindowsCommand;
    // The toggle is left as it is. With no clip, the next switch to on chooses again between
    // recording and synthesizer, for the language the window has by then.
    void Execute() override {
        for (const auto& view : _opened.All()) view->ClearAudioSource();
    }
};

class UpdateDescriptionFontSizeCommand final : public OpenWindowsCommand<> {
public:
    UpdateDescriptionFontSizeCommand(Models::OpenedDescriptions& opened, Models::AccessibilityModel& accessibility)
        : OpenWindowsCommand(opened), _accessibility(accessibility) {}

    // Run this once per change of step: SetFontSize divides the current sizes, so a divisor of 1.2
    // takes 24 to 20, and a second run would take it on to 17.
    void Execute() override {
        for (const auto& view : _opened.All()) {
            view->SetFontSize(_accessibility.MainAppFontSizeScaler());
            // SetFontSize does not fit the window to its text, so the height is measured again
            // here.
            view->ResizeView();
        }
    }

private:
    const Models::AccessibilityModel& _accessibility;
};

class RemoveDescriptionFromArrayCommand final : public OpenWindowsCommand<RemoveDescriptionFromArrayCommandSignal> {
public:
    using OpenWindowsCommand::OpenWindowsCommand;
    // Only forgets the window and does not close it. The key has to be built from the same two ids
    // under which the window was added.
    void Execute(const RemoveDescriptionFromArrayCommandSignal& signal) override {
        _opened.Remove(Models::OpenedDescriptions::KeyOf(signal.AssetId, signal.LabelId));
    }
};

class CloseAllOpenedDescriptionsCommand final : public OpenWindowsCommand<> {
public:
    using OpenWindowsCommand::OpenWindowsCommand;
    void Execute() override {
        // A window that is already inactive returns at once from this call.
        for (const auto& view : _opened.All()) view->OnCloseClick();
    }
};

class CloseAllOpenedDescriptionsOnSecondMultiViewCommand final : public OpenWindowsCommand<> {
public:
    using OpenWindowsCommand::OpenWindowsCommand;
    void Execute() override {
        for (const auto& view : _opened.All()) {
            // The flag comes from the signal that opened the window, so windows of the first model
            // stay open.
            if (view->Subject.IsMultiViewSecond) view->OnCloseClick();
        }
    }
};

} // namespace VRK::Commands
