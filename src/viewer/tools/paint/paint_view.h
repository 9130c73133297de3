#pragma once

#include "core/screens/view_base.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "ui/widgets/hsv_color_picker.h"
#include "viewer/camera/smooth_orbit_cam.h"

namespace VRK::Views {

enum class PaintViewType { ContentView, VideoView };

/// The paint tool's bar. Its owner says what is painted over, then fires `InitializePaintSignal`.
class PaintView final : public ViewBase {
public:
    PaintViewType paintViewType = PaintViewType::ContentView;
    Ref<Camera> camera;
    /// These two are for a model. The orbit camera rests while the user paints.
    Ref<SmoothOrbitCam> smoothOrbitCam;
    Ref<SceneObject> model;

    Ref<Toggle> paint3DToggle;
    Ref<Slider> paint3DBrushSizeSlider;
    Ref<HsvColorPicker> paint3DBrushColorPiker;
    Ref<Toggle> paintEraseToggle;
    Ref<Toggle> paint3DTextToggle;
    Ref<Toggle> paint3DAllTextToggle;
    Ref<Button> paint3DClearAllButton;

    VRK_COMPONENT(PaintView, ViewBase, paint3DToggle, paint3DBrushSizeSlider, paint3DBrushColorPiker, paintEraseToggle,
                  paint3DTextToggle, paint3DAllTextToggle, paint3DClearAllButton)
};

} // namespace VRK::Views
