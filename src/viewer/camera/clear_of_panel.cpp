#include "viewer/camera/clear_of_panel.h"

#include <algorithm>
#include <cmath>

#include "platform/render/screen.h"
#include "platform/scene/runtime.h"
#include "platform/ui/canvas/canvas_group.h"

namespace VRK::Views {

namespace {

/// The largest part of the viewport that none of `covered` overlaps: its edges are among theirs and the viewport's.
Rect LargestFree(const std::vector<Rect>& covered) {
    std::vector<float> xs{0, 1};
    std::vector<float> ys{0, 1};
    for (const Rect& part : covered) {
        xs.insert(xs.end(), {part.x, part.Max().x});
        ys.insert(ys.end(), {part.y, part.Max().y});
    }
    Rect largest;
    for (const float left : xs) {
        for (const float right : xs) {
            for (const float bottom : ys) {
                for (const float top : ys) {
                    const Rect free = Rect::FromCorners({left, bottom}, {right, top});
                    if (free.IsEmpty() || free.width * free.height <= largest.width * largest.height) continue;
                    if (std::ranges::none_of(covered, [&](const Rect& part) { return part.Overlaps(free); }))
                        largest = free;
                }
            }
        }
    }
    return largest;
}

/// What of the viewport the panel covers.
Rect CoveredBy(const Camera& camera, RectTransform& panel) {
    panel.LayOutNow();
    const Rect screen = panel.ScreenRect();
    const Vector3 min = camera.ScreenToViewportPoint({screen.Min(), 0});
    const Vector3 max = camera.ScreenToViewportPoint({screen.Max(), 0});
    return Rect::FromCorners(Vector2(min), Vector2(max)).Intersection({0, 0, 1, 1});
}

} // namespace

std::optional<Vector2> ClearViewBeside(const Camera& camera, RectTransform& panel) {
    const Rect covered = CoveredBy(camera, panel);
    if (covered.IsEmpty()) return std::nullopt;
    const Rect free = LargestFree({covered});
    if (free.IsEmpty()) return std::nullopt;
    return free.Center() - Vector2(0.5f);
}

std::optional<Vector2> ClearViewBeside(const Camera& camera, RectTransform& panel,
                                       const std::vector<Ref<RectTransform>>& others) {
    const std::optional<Vector2> beside = ClearViewBeside(camera, panel);
    std::vector<Rect> covered{CoveredBy(camera, panel)};
    for (const Ref<RectTransform>& other : others) {
        if (!other || !other->Object().IsActiveInTree()) continue;
        if (const Rect part = CoveredBy(camera, *other); !part.IsEmpty()) covered.push_back(part);
    }
    const Vector2 middle = beside.value_or(Vector2()) + Vector2(0.5f);
    if (std::ranges::none_of(covered, [&](const Rect& part) { return part.Contains(middle); })) return beside;
    const Rect free = LargestFree(covered);
    if (free.IsEmpty()) return beside;
    return free.Center() - Vector2(0.5f);
}

namespace {

/// The first shown panel of those that the toggle opens, while it is on.
Ref<RectTransform> OpenedBy(const Toggle& opener) {
    if (!opener.IsOn()) return nullptr;
    for (const Ref<SceneObject>& panel : opener.WhenOn()) {
        if (!panel || !panel->IsActiveInTree()) continue;
        if (Ref<RectTransform> rect = panel->Find<RectTransform>()) return rect;
    }
    return nullptr;
}

} // namespace

ClearOfPanel::ClearOfPanel(Ref<Camera> camera, Ref<Toggle> opener, Ref<RectTransform> follower)
    : ClearOfPanel(
          std::move(camera), [opener] { return opener ? OpenedBy(*opener) : nullptr; }, std::move(follower)) {
    opener->ValueChanged.Add(this, [this](bool) { Follow(); });
}

ClearOfPanel::ClearOfPanel(Ref<Camera> camera, OpenPanel openPanel, std::vector<Ref<RectTransform>> others)
    : ClearOfPanel(std::move(camera), std::move(openPanel)) {
    _others = std::move(others);
}

ClearOfPanel::ClearOfPanel(Ref<Camera> camera, OpenPanel openPanel, Ref<RectTransform> follower)
    : _camera(std::move(camera)), _openPanel(std::move(openPanel)), _follower(std::move(follower)) {
    Service<Screen>().Resized.Add(this, [this](Vector2Int) { _isResized = true; });
    // The panel's place on the new screen is known only once the canvases have been laid out for it.
    Runtime::Current().On(Phase::Layout).Add(this, [this] {
        if (std::exchange(_isResized, false)) Follow();
    });
}

void ClearOfPanel::FitSeen(std::vector<Ref<RectTransform>> others, Seen seen) {
    _bars = std::move(others);
    _seen = std::move(seen);
}

void ClearOfPanel::Follow() {
    if (!_camera) return;
    const Ref<RectTransform> panel = _openPanel();
    const Vector2 shift = panel ? ClearViewBeside(*_camera, *panel, _others).value_or(Vector2()) : Vector2();
    _camera->SetLensShift(shift);
    Fit(panel);
    if (!_follower) return;
    const float middle = 0.5f + shift.x;
    _follower->SetAnchors({middle, _follower->AnchorMin().y}, {middle, _follower->AnchorMax().y});
}

void ClearOfPanel::Fit(const Ref<RectTransform>& panel) {
    if (const std::optional<float> field = std::exchange(_field, std::nullopt)) _camera->SetFieldOfView(*field);
    const std::optional<Bounds> seen = panel && _seen ? _seen() : std::nullopt;
    if (!seen) return;
    std::vector<Rect> covered{CoveredBy(*_camera, *panel)};
    for (const Ref<RectTransform>& bar : _bars) {
        if (!bar || !bar->Object().IsActiveInTree()) continue;
        if (const Rect part = CoveredBy(*_camera, *bar); !part.IsEmpty()) covered.push_back(part);
    }
    const Rect room = LargestFree(covered);
    if (room.IsEmpty()) return;
    // How far what is seen reaches from the middle of the room, where the shift puts the middle of the picture.
    Vector2 reach;
    for (const Vector3& corner : seen->Corners()) {
        const Vector2 point(_camera->WorldToViewportPoint(corner));
        reach = glm::max(reach, glm::abs(point - room.Center()));
    }
    // A little room to spare, as a picture fitted to the screen has.
    const float scale = 1.05f * std::max(2 * reach.x / room.width, 2 * reach.y / room.height);
    if (scale <= 1) return;
    const float field = _camera->FieldOfView();
    _field = field;
    _camera->SetFieldOfView(Degrees(2 * std::atan(std::tan(Radians(field / 2)) * scale)));
}

ClearOfShownPanels::ClearOfShownPanels(Ref<Camera> camera, std::vector<Ref<RectTransform>> panels)
    : _camera(std::move(camera)), _panels(std::move(panels)) {
    Runtime::Current().On(Phase::Layout).Add(this, &ClearOfShownPanels::Follow);
}

void ClearOfShownPanels::Follow() {
    if (!_camera) return;
    Vector2 shift;
    for (const Ref<RectTransform>& panel : _panels) {
        if (!panel || !panel->Object().IsActiveInTree()) continue;
        if (CanvasGroup::EffectOn(Ref<SceneObject>(&panel->Object())).alpha <= 0.01f) continue;
        // One put away beyond the screen's edge covers nothing.
        const std::optional<Vector2> beside = ClearViewBeside(*_camera, *panel);
        if (!beside) continue;
        // The free strip's middle lies half its width from the edge: a quarter of the viewport leaves it within 0.375
        // of the middle.
        if (std::max(std::abs(beside->x), std::abs(beside->y)) <= 0.375f) shift = *beside;
        break;
    }
    if (_camera->LensShift() != shift) _camera->SetLensShift(shift);
}

} // namespace VRK::Views
