/*
 * Hands its caption to the view's translator once, on creation, unless the key is empty.
 */
#include "viewer/screen/view_text.h"

#include "platform/scene/component_type.h"
#include "ui/widgets/dropdown_toggle.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(ViewText, "viewText");

void ViewText::OnCreated() {
    if (!_key.empty()) _view->AddSystemTextToTranslator(_key, CaptionOf(Object()));
}

} // namespace VRK::Views
