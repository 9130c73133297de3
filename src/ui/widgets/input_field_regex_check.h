#pragma once

#include "platform/ui/text/input_field.h"

namespace VRK::Views {

/// `fileNameFilter`: keeps the characters that do not belong in a file name out of a field.
class InputFieldRegexCheck final : public Component {
private:
    void OnCreated() override;
    void Filter(std::string text) const;

    /// Without one, that on its object.
    Ref<InputField> _inputField;

    VRK_COMPONENT(InputFieldRegexCheck, Component, _inputField)
};

} // namespace VRK::Views
