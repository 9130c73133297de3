/*
 * Keeps a toggle's two captions and shows the one for its state.
 */
#include "viewer/tools/ar/toggle_ar.h"

#include "platform/scene/component_type.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(ToggleAR);

void ToggleAR::SetLocalization(std::string textTrue, std::string textFalse) {
    _textTrue = std::move(textTrue);
    _textFalse = std::move(textFalse);
    // Without this, new captions would wait for the next change of the toggle.
    ChangeTitle(toggle().IsOn());
}

} // namespace VRK::Views
