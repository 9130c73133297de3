#include "viewer/compare/render_view.h"

#include "platform/scene/component_type.h"

namespace VRK::Views {

namespace {

constexpr float ZoomStep = 0.5f;

} // namespace

VRK_REGISTER_COMPONENT(RenderView);

void RenderView::InitUiComponents() {
    ZoomPlusButton->Clicked.Add(this, [this] { SmoothOrbitCam->Zoom(ZoomStep); });
    ZoomMinusButton->Clicked.Add(this, [this] { SmoothOrbitCam->Zoom(-ZoomStep); });
    GetBackdrop().Follow(*ColorPicker);
}

} // namespace VRK::Views
