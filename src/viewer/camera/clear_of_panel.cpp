#include "viewer/camera/clear_of_panel.h"

#include <algorithm>
#include <cmath>

namespace VRK::Views {

namespace {

/// The largest of the four strips of the viewport beside `covered`.
Rect LargestFree(const Rect& covered) {
    const Rect strips[] = {
        Rect::FromCorners({0, 0}, {covered.x, 1}),
        Rect::FromCorners({covered.Max().x, 0}, {1, 1}),
        Rect::FromCorners({0, 0}, {1, covered.y}),
        Rect::FromCorners({0, covered.Max().y}, {1, 1}),
    };
    const auto area = [](const Rect& strip) { return strip.IsEmpty() ? 0 : strip.width * strip.height; };
    return *std::ranges::max_element(strips, {}, area);
}

} // namespace

std::optional<ClearView> ClearViewBeside(const Camera& camera, RectTransform& panel, float fieldOfView) {
    if (camera.IsOrthographic()) return std::nullopt;
    panel.LayOutNow();
    const Rect screen = panel.ScreenRect();
    const Vector3 min = camera.ScreenToViewportPoint({screen.Min(), 0});
    const Vector3 max = camera.ScreenToViewportPoint({screen.Max(), 0});
    const Rect covered = Rect::FromCorners(Vector2(min), Vector2(max)).Intersection({0, 0, 1, 1});
    if (covered.IsEmpty()) return std::nullopt;
    const Rect free = LargestFree(covered);
    if (free.IsEmpty()) return std::nullopt;

    // The field is the vertical one. What filled the viewport fills the free part at the depth of the target, in
    // whichever direction that part is the smaller share of the viewport.
    const float halfField = std::tan(glm::radians(fieldOfView / 2)) / std::min(free.width, free.height);
    return ClearView{.fieldOfView = glm::degrees(2 * std::atan(halfField)), .viewShift = Vector2(0.5f) - free.Center()};
}

ClearOfPanel::ClearOfPanel(Ref<SmoothOrbitCam> orbitCam, Ref<Camera> camera, Ref<Toggle> opener)
    : _orbitCam(std::move(orbitCam)), _camera(std::move(camera)), _opener(std::move(opener)) {
    _opener->ValueChanged.Add(this, &ClearOfPanel::Follow);
}

void ClearOfPanel::Follow(bool isOpen) {
    if (!_camera || !_orbitCam) return;
    if (_givenField) {
        _camera->SetFieldOfView(*std::exchange(_givenField, std::nullopt));
        _orbitCam->viewShift = {};
    }
    const Ref<RectTransform> panel = isOpen ? Panel() : nullptr;
    const auto clear = panel ? ClearViewBeside(*_camera, *panel, _camera->FieldOfView()) : std::nullopt;
    if (!clear) return;
    _givenField = _camera->FieldOfView();
    _camera->SetFieldOfView(clear->fieldOfView);
    _orbitCam->viewShift = clear->viewShift;
}

Ref<RectTransform> ClearOfPanel::Panel() const {
    for (const Ref<SceneObject>& panel : _opener->WhenOn()) {
        if (!panel || !panel->IsActiveInTree()) continue;
        if (Ref<RectTransform> rect = panel->Find<RectTransform>()) return rect;
    }
    return nullptr;
}

} // namespace VRK::Views
