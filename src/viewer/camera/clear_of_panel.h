#pragma once

#include <optional>

#include "platform/ui/controls/toggle.h"
#include "platform/ui/rect_transform.h"
#include "viewer/camera/smooth_orbit_cam.h"

namespace VRK::Views {

/// What fits all that a camera showed with its field into the largest part of its viewport beside a panel of the
/// screen, whole and smaller: the camera's wider field and the orbit camera's shift of the picture.
struct ClearView {
    float fieldOfView = 0;
    Vector2 viewShift;
};
/// None where the panel covers nothing of the viewport, or all of it.
std::optional<ClearView> ClearViewBeside(const Camera& camera, RectTransform& panel, float fieldOfView);

/// Keeps what an orbit camera shows clear of the panel that a toggle opens over it. While the panel is open, the camera
/// widens its field and shifts its picture, so that all it showed before fits, whole and smaller, into the largest part
/// of its viewport beside the panel. Closing the panel gives both back. The picture still fills the viewport, its
/// background too.
class ClearOfPanel : public Owner {
public:
    ClearOfPanel(Ref<SmoothOrbitCam> orbitCam, Ref<Camera> camera, Ref<Toggle> opener);

private:
    void Follow(bool isOpen);
    /// The panel that is open now, if any.
    Ref<RectTransform> Panel() const;

    const Ref<SmoothOrbitCam> _orbitCam;
    const Ref<Camera> _camera;
    const Ref<Toggle> _opener;
    /// The camera's field before the panel opened; none while the panel is closed.
    std::optional<float> _givenField;
};

} // namespace VRK::Views
