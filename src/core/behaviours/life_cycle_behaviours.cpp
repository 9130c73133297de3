/*
 * Registers these components, and passes on an object's size changes and a request to unload its
 * scene.
 */
#include "core/behaviours/life_cycle_behaviours.h"

#include "platform/scene/component_type.h"
#include "platform/scene/scene.h"
#include "platform/ui/rect_transform.h"

namespace VRK {

VRK_REGISTER_COMPONENT(ExecutionEvents);
VRK_REGISTER_COMPONENT(Destroyer);
VRK_REGISTER_COMPONENT(TestCloseCurrentModule);

void ExecutionEvents::OnCreated() {
    if (const auto rect = Object().Find<RectTransform>()) {
        rect->SizeChanged.Add(this, [this] {
            // The subscription stays while the component is disabled, so this check keeps it
            // silent then.
            if (IsActiveAndEnabled()) onRectTransformDimensionsChange.Fire();
        });
    }
    awake.Fire();
}

void TestCloseCurrentModule::CloseModule() {
    Object().GetScene().Unload();
}

} // namespace VRK
