/*
 * Defines the overlay's text console as a view record, a controller that works on it, and the
 * panel that joins them. The panel's Initialize must run before Log or Clear is reached through
 * Controller().
 */
#pragma once

#include "core/diagnostics/overlay/controlled_component.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/text/input_field.h"

namespace VRK::Module::DeveloperDebugging {

struct ComponentConsoleView {
    Ref<Button> ClearButton;
    /// Read-only: it is there to be scrolled and copied from.
    Ref<InputField> ConsoleInputField;

    VRK_RECORD(ComponentConsoleView, (), ClearButton, ConsoleInputField)
};

class ComponentConsoleController : public ComponentControllerBase<ComponentConsoleView> {
public:
    void Initialize() override { View.ClearButton->Clicked.Add(this, &ComponentConsoleController::Clear); }
    // Undoes the subscription made in Initialize, by the same owner.
    void Release() override { View.ClearButton->Clicked.RemoveAllOf(this); }

    // The field's own text is the only store of lines; each call appends one with its line break.
    void Log(const std::string& line) const {
        View.ConsoleInputField->SetText(View.ConsoleInputField->Text() + line + "\n");
    }
    void Clear() const { View.ConsoleInputField->SetText(""); }
};

class ComponentConsole : public ControlledComponent<ComponentConsoleView, ComponentConsoleController> {
    VRK_COMPONENT(ComponentConsole, ControlledComponent)
};

} // namespace VRK::Module::DeveloperDebugging
