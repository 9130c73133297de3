#include "viewer/camera/clear_of_panel.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/rect_transform.h"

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

ClearOfPanel::ClearOfPanel(Ref<SmoothOrbitCam> orbitCam, Ref<Camera> camera, Ref<Toggle> opener)
    : _orbitCam(std::move(orbitCam)), _camera(std::move(camera)), _opener(std::move(opener)) {
    _opener->ValueChanged.Add(this, &ClearOfPanel::Follow);
}

void ClearOfPanel::Follow(bool isOpen) {
    if (!_camera || !_orbitCam || _camera->IsOrthographic()) return;
    if (_givenField) {
        _camera->SetFieldOfView(*std::exchange(_givenField, std::nullopt));
        _orbitCam->viewShift = {};
    }
    const Rect covered = isOpen ? Covered().Intersection({0, 0, 1, 1}) : Rect{};
    if (covered.IsEmpty()) return;
    const Rect free = LargestFree(covered);
    if (free.IsEmpty()) return;

    // The field is the vertical one. What filled the viewport fills the free part at the depth of the target, in
    // whichever direction that part is the smaller share of the viewport.
    _givenField = _camera->FieldOfView();
    const float halfField = std::tan(glm::radians(*_givenField / 2)) / std::min(free.width, free.height);
    _camera->SetFieldOfView(glm::degrees(2 * std::atan(halfField)));
    _orbitCam->viewShift = Vector2(0.5f) - free.Center();
}

Rect ClearOfPanel::Covered() const {
    for (const Ref<SceneObject>& panel : _opener->WhenOn()) {
        if (!panel || !panel->IsActiveInTree()) continue;
        const Ref<RectTransform> rect = panel->Find<RectTransform>();
        if (!rect) continue;
        rect->LayOutNow();
        const Rect screen = rect->ScreenRect();
        const Vector3 min = _camera->ScreenToViewportPoint({screen.Min(), 0});
        const Vector3 max = _camera->ScreenToViewportPoint({screen.Max(), 0});
        return Rect::FromCorners(Vector2(min), Vector2(max));
    }
    return {};
}

} // namespace VRK::Views
