/*
 * Keeps a rectangle's size and position in step with its parent's. The size is the parent's area
 * between the anchors plus the size delta, and the local position is the anchor point plus the
 * anchored position. Setters change these inputs and call Resolve, which works out both anew,
 * passes a new size on to the rectangles below and queues layout. Sizes set through SetSize are
 * also remembered as given, whereas DriveSize and DrivePlace leave that record alone.
 */
#include "platform/ui/rect_transform.h"

#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/layout/layout_queue.h"

namespace VRK {

VRK_REGISTER_COMPONENT(RectTransform, "rect");

void RectTransform::SetSize(Vector2 size) {
    _givenSize = glm::max(size, 0.0f);
    // Size and delta differ by the area between the anchors, which stays the same here, so both
    // change by the same amount: with a delta of -20 and a size of 280, asking for 200 makes the
    // delta -100.
    _sizeDelta += size - _extent;
    Resolve();
    MarkLayoutDirty();
}

void RectTransform::SetSize(Dimension dimension, float size) {
    const float given = std::max(size, 0.0f);
    // Compared with the size given before, not the present one: a size that layout had reached
    // becomes a given one here, even when DriveSize finds nothing to change.
    if (std::exchange(Along(_givenSize, dimension), given) != given) ForgetMeasure(dimension);
    DriveSize(dimension, size);
}

void RectTransform::SetPlacement(const Placement& placement) {
    // The position comes last, because it is added to an anchor point that the anchors and the
    // pivot decide.
    SetAnchors(placement.anchorMin, placement.anchorMax);
    SetPivot(placement.pivot);
    SetSizeDelta(placement.sizeDelta);
    SetAnchoredPosition(placement.position);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    Resolve();
    MarkLayoutDirty();
}

void RectTransform::SetAnchor(Anchor anchor) {
    const Rect area = AreaOf(anchor);
    if (std::exchange(_pivotShare, area.Center()) != area.Center()) NoteChange();
    SetAnchors(area.Min(), area.Max());
    // SetAnchors returns early when the anchors stay the same, but the pivot may have moved all
    // the same.
    Resolve();
    ResolveBelow(Object());
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (std::exchange(_pivotShare, pivot) == pivot) return;
    NoteChange();
    Resolve();
    // Resolve goes below only when the size changes, yet the local rectangle is measured from the
    // pivot: at a width of 100, moving the pivot from 0.5 to 0 shifts the left edge from -50 to 0.
    ResolveBelow(Object());
    MarkLayoutDirty();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Object().SetLocalPosition({_anchorPoint + position, Object().LocalPosition().z});
}

void RectTransform::SetSizeDelta(Vector2 delta) {
    const Vector2 change = delta - _sizeDelta;
    for (const Dimension dimension : BothDimensions) {
        // A side that does not change is skipped, or SetSize would record it as given and it would
        // stop following its content.
        if (Along(change, dimension) != 0) SetSize(dimension, Along(_extent + change, dimension));
    }
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // Offsets of 10 and -20 with the pivot at 0.5 give a position of -5 and a delta of -30.
    SetAnchoredPosition(glm::mix(min, max, _pivotShare));
    SetSizeDelta(max - min);
}

void RectTransform::DriveSize(Dimension dimension, float size) {
    if (Along(_extent, dimension) == size) return;
    const Rect parent = ParentRect();
    Along(_sizeDelta, dimension) = size - Along(parent.Size() * (_anchorMax - _anchorMin), dimension);
    Resolve(parent);
}

void RectTransform::DrivePlace(Dimension dimension, float offset, float size) {
    const bool isHorizontal = dimension == Dimension::Horizontal;
    // With both anchors on one edge the area between them is zero, so the delta is the whole size.
    Along(_anchorMin, dimension) = Along(_anchorMax, dimension) = isHorizontal ? 0 : 1;
    Along(_sizeDelta, dimension) = size;
    Resolve();

    Vector2 position = AnchoredPosition();
    // Up is positive, so an offset from the top counts down: 10 from the top, 40 tall and a pivot
    // of 0.5 give -10 - 40 + 20 = -30.
    Along(position, dimension) = (isHorizontal ? offset : -offset - size) + size * Along(_pivotShare, dimension);
    SetAnchoredPosition(position);
}

Rect RectTransform::ParentRect() const {
    const Ref<SceneObject> parent = Object().Parent();
    const Ref<RectTransform> above = parent ? parent->FindInParents<RectTransform>() : nullptr;
    return above ? above->LocalRect() : Rect{};
}

Ref<Canvas> RectTransform::RootCanvas() const {
    Ref<Canvas> outermost;
    for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
        if (const auto canvas = object->Find<Canvas>()) outermost = canvas;
    }
    return outermost;
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const auto corner = [&](float x, float y) { return Object().TransformPoint({x, y, 0}); };
    const Vector2 max = rect.Max();
    return {corner(rect.x, rect.y), corner(rect.x, max.y), corner(max.x, max.y), corner(max.x, rect.y)};
}

Vector3 RectTransform::ClosestWorldPoint(Vector3 world) const {
    const Rect rect = LocalRect();
    const Vector2 inPlane(TransformPoint(Object().WorldToLocal(), world));
    return Object().TransformPoint(Vector3(glm::clamp(inPlane, rect.Min(), rect.Max()), 0));
}

Rect RectTransform::RectIn(const SceneObject& space) const {
    // Within one tree, leaving the world out keeps the precision of a canvas that is tiny or far away.
    if (!Object().IsWithin(space)) return TransformRect(space.WorldToLocal() * Object().LocalToWorld(), LocalRect());
    return TransformRect(PoseWithin(Object(), space), LocalRect());
}

Rect RectTransform::ScreenRect() const {
    const Ref<Canvas> canvas = RootCanvas();
    return canvas ? canvas->ScreenRectOf(*this) : TransformRect(Object().LocalToWorld(), LocalRect());
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    const Ref<Canvas> canvas = RootCanvas();
    const std::optional<Vector2> point = canvas ? canvas->ScreenToCanvas(screenPoint) : std::nullopt;
    if (!point) return {};

    const Matrix4 pose = PoseWithin(Object(), canvas->Object());
    const glm::mat2 axes(pose);
    // A rectangle scaled to nothing has no inverse, so no point is found on it.
    if (glm::determinant(axes) == 0) return {};
    return glm::inverse(axes) * (*point - Vector2(pose[3]));
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    const std::optional<Vector2> point = ScreenToLocal(screenPoint);
    return point && LocalRect().Contains(*point);
}

void RectTransform::OnFieldsSet() {
    TakePlacement();
    Resolve();
    ResolveBelow(Object());
}

void RectTransform::OnWorldPoseKept() {
    const Rect parent = ParentRect();
    // The size is kept and the delta worked back from it: 200 wide in a parent of 500, with
    // anchors at 0 and 1, gives -300.
    _anchorPoint = AnchorPointIn(parent);
    _sizeDelta = _extent - parent.Size() * (_anchorMax - _anchorMin);
}

void RectTransform::TakePlacement() {
    if (!_anchor && !_anchors && !_pivot && !_size && !_width && !_height && !_at && !_margin) return;
    NoteChange();

    const Vector2 size = _size.value_or(_givenSize);
    _givenSize = {_width.value_or(size.x), _height.value_or(size.y)};

    if (_anchor || _anchors) {
        const Rect area =
            _anchors ? Rect::FromCorners({_anchors->x, _anchors->y}, {_anchors->z, _anchors->w}) : AreaOf(*_anchor);
        _anchorMin = area.Min();
        _anchorMax = area.Max();
        _pivotShare = _anchors ? Vector2(0.5f) : area.Center();
    }
    _pivotShare = _pivot.value_or(_pivotShare);

    const Insets margin = _margin.value_or(Insets{});
    Vector2 position = _at.value_or(AnchoredPosition());
    for (const Dimension dimension : BothDimensions) {
        float& min = Along(_anchorMin, dimension);
        float& max = Along(_anchorMax, dimension);
        const float given = Along(_givenSize, dimension);
        // Without anchors in the template, a side with a given length is tied to the parent's
        // middle instead of filling it, and so are both sides once a position is given.
        if (!_anchor && !_anchors && (given >= 0 || _at)) min = max = 0.5f;

        // A margin of 8 all round moves the rectangle by 8 where the anchors meet at 0, and by -8
        // where they meet at 1. Where they are apart and the pivot is at 0.5, it stays in place
        // and becomes 16 shorter.
        const float share = min == max ? min : Along(_pivotShare, dimension);
        Along(position, dimension) += Along(glm::mix(margin.BottomLeft(), -margin.TopRight(), share), dimension);
        Along(_sizeDelta, dimension) = min == max ? std::max(given, 0.0f) : -Along(margin.Total(), dimension);
    }
    // This still uses the old anchor point; the Resolve that follows in OnFieldsSet moves the
    // object to the new one and keeps the anchored position.
    SetAnchoredPosition(position);

    _anchor = {};
    _anchors = {};
    _pivot = _size = _at = std::nullopt;
    _width = _height = std::nullopt;
    _margin = {};
}

void RectTransform::Resolve(const Rect& parent) {
    // Read first, as it is derived from the anchor point that is about to change.
    const Vector2 position = AnchoredPosition();
    const Vector2 anchorPoint = AnchorPointIn(parent);
    if (std::exchange(_anchorPoint, anchorPoint) != anchorPoint) SetAnchoredPosition(position);

    const Vector2 before = std::exchange(_extent, parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta);
    if (before == _extent) return;
    // The rectangles below are resolved before the change is announced, so that listeners find
    // them at their new sizes.
    ResolveBelow(Object(), {before.x != _extent.x, before.y != _extent.y});
    AnnounceSize(before);
}

void RectTransform::ResolveBelow(const SceneObject& object, Changed changed) const {
    LayoutQueue& queue = Service<LayoutQueue>();
    // Goes through a copy, because size listeners called further down may add or remove children.
    for (const Ref<SceneObject>& child : std::vector(object.Children())) {
        if (!child) continue;
        const Ref<RectTransform> rect = child->Find<RectTransform>();
        if (!rect) {
            // An object without a rectangle is looked through: those below it still refer to this
            // one.
            ResolveBelow(*child, changed);
            continue;
        }
        // Its own size may stay, and a group or fitter on it still depend on this one's.
        const bool hasFitter = changed != BothChanged && child->Find<ILayoutFitter>();
        for (const Dimension dimension : BothDimensions) {
            if (Along(changed, dimension) || hasFitter) queue.Add(*rect, dimension);
        }
        rect->Resolve(LocalRect());
    }
}

Vector2 RectTransform::AnchorPointIn(const Rect& parent) const {
    return parent.Min() + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivotShare);
}

void RectTransform::AnnounceSize(Vector2 before) {
    NoteChange();
    if (before.x != _extent.x) {
        Service<LayoutQueue>().Add(*this, Dimension::Horizontal);
        // The height goes with the width, so a new width makes the measured height stale.
        ForgetMeasure(Dimension::Vertical);
    }
    Service<LayoutQueue>().Add(*this, Dimension::Vertical);

    if (!Object().IsActiveInTree()) return;
    for (const auto& component : Object().FindAll<UiComponent>()) {
        if (component && component->IsActiveAndEnabled()) component->OnSizeChanged();
    }
    SizeChanged.Fire();
}

// The ancestor has to be the object itself or one above it, as the walk up ends only there.
Matrix4 PoseWithin(const SceneObject& object, const SceneObject& ancestor) {
    if (&object == &ancestor) return Matrix4{};
    return PoseWithin(*object.Parent(), ancestor) *
           ComposeMatrix(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

} // namespace VRK
