/*
 * Wires up what a view can do without a mediator: its buttons zoom its own camera, its picker
 * colours its own backdrop, and its bars are made known to the labels.
 */
#include "viewer/compare/render_view.h"

#include "platform/scene/component_type.h"
#include "viewer/labels/label_data.h"

namespace VRK::Views {

namespace {

constexpr float ZoomStep = 0.5f;

} // namespace

VRK_REGISTER_COMPONENT(RenderView);

void RenderView::InitUiComponents() {
    ZoomPlusButton->Clicked.Add(this, [this] { SmoothOrbitCam->Zoom(ZoomStep); });
    ZoomMinusButton->Clicked.Add(this, [this] { SmoothOrbitCam->Zoom(-ZoomStep); });
    GetBackdrop().Follow(*ColorPicker);
    // The view's own bars, over its part of the screen.
    std::vector<Ref<RectTransform>> bars;
    for (const char* name : {"TitleBar", "Tools", "Menu", "PartPanel"}) {
        // A block need not have all four, and those it lacks are passed over.
        if (const Ref<SceneObject> bar = Object().FindChild(name)) bars.push_back(bar->Find<RectTransform>());
    }
    LabelData::AddScreenBars(bars);
}

} // namespace VRK::Views
