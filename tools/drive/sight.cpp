/*
 * Works out where an object shows on the screen and where a pointer would arrive at it. Objects
 * with a RectTransform are measured on their canvas, others by projecting the bounds of a renderer
 * or collider through the cameras. ReachablePoint then tries points in that area and asks the
 * event system, or the collider picker, what is really hit there. Nothing is kept between calls,
 * so a result holds until the scene changes.
 */
#include "drive/sight.h"

#include "platform/input/collider_pointer.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/rendering.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/canvas/mask.h"
#include "platform/ui/controls/selectable.h"
#include "platform/ui/events/event_system.h"

namespace VRK::Drive {
namespace {

std::optional<Rect> AreaOnCanvas(const RectTransform& rect) {
    if (!rect.RootCanvas() || CanvasGroup::EffectOn(rect.Object()).alpha <= 0) return std::nullopt;
    // The walk goes up to the root because a disabled canvas anywhere above hides the rectangle,
    // not just the nearest one.
    for (Ref<SceneObject> object = rect.Object(); object; object = object->Parent()) {
        if (const auto canvas = object->Find<Canvas>(); canvas && !canvas->IsEnabled()) return std::nullopt;
    }
    const Rect area = VisibleScreenRect(rect);
    return area.IsEmpty() ? std::nullopt : std::optional(area);
}

std::optional<Bounds> BoundsOf(const SceneObject& object) {
    if (const auto* renderer = FindEnabled<Renderer>(object)) return renderer->WorldBounds();
    // Used when there is no enabled renderer, so that an unseen collider can still be a target.
    if (const auto* collider = FindEnabled<Collider>(object)) return collider->GetBounds();
    return std::nullopt;
}

std::optional<Rect> AreaInSpace(const SceneObject& object) {
    const auto bounds = BoundsOf(object);
    if (!bounds) return std::nullopt;

    for (const Ref<Camera>& camera : Service<Rendering>().Cameras()) {
        // A camera that draws into a texture puts nothing on the screen itself, so a place in its
        // picture would be no place for the pointer.
        if (camera->TargetTexture() || !camera->Sees(object.Layer())) continue;
        const Vector3 middle = camera->WorldToScreenPoint(bounds->Center());
        Bounds onScreen{middle, middle};
        // All corners are projected, since after rotation and perspective any of them may be the
        // outermost on the screen.
        for (const Vector3& corner : bounds->Corners()) onScreen.Encapsulate(camera->WorldToScreenPoint(corner));

        const Rect area = Rect::FromCorners(onScreen.min, onScreen.max).Intersection(camera->PixelArea());
        // Behind the camera the projection is mirrored and could still land on the screen, hence
        // the test of the depth. The first camera that passes decides.
        if (middle.z > 0 && !area.IsEmpty()) return area;
    }
    return std::nullopt;
}

bool Reaches(Vector2 point, const SceneObject& object) {
    const Ref<SceneObject> hit = Service<EventSystem>().HitTest(point);
    // With no interface element under the pointer, an object in space is reached when the picker
    // finds that very object.
    if (!hit && !object.Find<RectTransform>()) return ColliderPointer::Pick(point).Get() == &object;

    // A caption may leave the pointer to the control, or to the panel, that it lies on.
    if (const Ref<Selectable> control = object.FindInParents<Selectable>()) {
        // Compares the nearest controls above both, so a hit on a button's icon counts for the
        // button's caption.
        return hit && hit->FindInParents<Selectable>() == control;
    }
    // Outside a control, a rectangle that lets the pointer through counts as reached when nothing
    // else takes it. Otherwise one of the two has to lie within the other.
    return !hit || hit->IsWithin(object) || object.IsWithin(*hit);
}

/// Points of a unit square around the origin, `reach` of them to each side, the innermost first.
std::vector<Vector2> Grid(int reach) {
    std::vector<Vector2> grid;
    for (int y = -reach; y <= reach; ++y) {
        // A reach of 2 gives 25 points at -0.4, -0.2, 0, 0.2 and 0.4 on each axis, so none lies on
        // the edge at 0.5. A reach of 8 gives 289.
        for (int x = -reach; x <= reach; ++x) grid.push_back(Vector2(x, y) / (2.0f * reach + 1));
    }
    // Stable, so that points equally far from the middle keep their order and the same screen
    // gives the same point, which a replayed monkey run depends on.
    std::stable_sort(grid.begin(), grid.end(), [](Vector2 a, Vector2 b) { return glm::dot(a, a) < glm::dot(b, b); });
    return grid;
}

} // namespace

std::vector<Ref<SceneObject>> ActiveObjects() {
    std::vector<Ref<SceneObject>> objects;
    for (const Ref<Scene>& scene : Service<World>().Scenes()) {
        for (const Ref<SceneObject>& root : scene->Roots()) {
            if (!root->IsActiveInTree()) continue;
            const auto subtree = root->Subtree(Inactive::Skip);
            objects.insert(objects.end(), subtree.begin(), subtree.end());
        }
    }
    return objects;
}

std::optional<Rect> VisibleArea(const SceneObject& object) {
    const Ref<RectTransform> rect = object.Find<RectTransform>();
    return rect ? AreaOnCanvas(*rect) : AreaInSpace(object);
}

std::optional<Vector2> ReachablePoint(const SceneObject& object) {
    const auto area = VisibleArea(object);
    if (!area) return std::nullopt;

    // A mesh may fill only a little of its area.
    for (const Vector2& step : Grid(object.Find<RectTransform>() ? 2 : 8)) {
        // On an area of 100 by 40, the step (0.2, -0.4) lies 20 pixels right of the middle and 16
        // below it.
        if (const Vector2 point = area->Center() + step * area->Size(); Reaches(point, object)) return point;
    }
    return std::nullopt;
}

bool IsDisabled(const SceneObject& object) {
    const Ref<Selectable> control = object.FindInParents<Selectable>();
    return control && !control->IsUsable();
}

} // namespace VRK::Drive
