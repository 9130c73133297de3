/*
 * Strips a fixed set of characters from an input field by writing the filtered text back at each
 * change, so that "a/b:c" becomes "abc".
 */
#include "ui/widgets/input_field_regex_check.h"

#include "platform/scene/component_type.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(InputFieldRegexCheck, "fileNameFilter");

void InputFieldRegexCheck::OnCreated() {
    if (!_inputField) _inputField = Object().Get<InputField>();
    _inputField->ValueChanged.Add(this, &InputFieldRegexCheck::Filter);
}

void InputFieldRegexCheck::Filter(std::string text) const {
    constexpr std::string_view RemovableChars = R"(\/:*?"<>|{})";
    // The listener stays attached while the component is disabled, so this test is what stops the
    // filtering.
    if (!IsActiveAndEnabled()) return;
    std::erase_if(text, [&](char character) { return RemovableChars.find(character) != std::string_view::npos; });
    _inputField->SetText(text);
}

} // namespace VRK::Views
