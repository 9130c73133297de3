#pragma once

#include <array>
#include <optional>

#include "platform/base/event.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/fwd.h"
#include "platform/ui/geometry.h"

namespace VRK {

/// Gives an object a rectangle, tied by anchors to the nearest one above it. The object's position is that of the
/// pivot, so it can be moved either way: by its anchored position, or like any other object. A new one fills its
/// parent.
///
///     rect: {anchor: topLeft, size: [200, 72], at: [24, -24]}
///     rect: {anchor: fillBottom, height: 96, margin: 8}
///
/// A width or height that was given, by a template or by code, holds in a row or column too. One that was never given,
/// and that neither the anchors nor a layout group decide, follows the content.
class RectTransform final : public Component {
public:
    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const { return Rect::FromCorners(-_pivotShare * _extent, (1.0f - _pivotShare) * _extent); }
    Vector2 Size() const { return _extent; }
    void SetSize(Vector2 size);
    void SetSize(Dimension dimension, float size);
    void SetWidth(float width) { SetSize(Dimension::Horizontal, width); }
    void SetHeight(float height) { SetSize(Dimension::Vertical, height); }

    /// Anchors and pivot are shares of a rectangle, from its bottom left. Setting them keeps the anchored position and
    /// the size delta.
    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchorMin(Vector2 min) { SetAnchors(min, _anchorMax); }
    void SetAnchorMax(Vector2 max) { SetAnchors(_anchorMin, max); }
    /// Also puts the pivot on that corner or edge.
    void SetAnchor(Anchor anchor);
    Vector2 Pivot() const { return _pivotShare; }
    void SetPivot(Vector2 pivot);

    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const { return Vector2(Object().LocalPosition()) - _anchorPoint; }
    void SetAnchoredPosition(Vector2 position);
    /// How much larger it is than the area between its anchors.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 delta);
    /// From the lower left anchor to that corner, and from the upper right one to that.
    Vector2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivotShare; }
    Vector2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vector2 min, Vector2 max);
    void SetOffsetMin(Vector2 min) { SetOffsets(min, OffsetMax()); }
    void SetOffsetMax(Vector2 max) { SetOffsets(OffsetMin(), max); }

    /// Where it stands in its parent, to be put back later as it was.
    struct Placement {
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
    };
    Placement GetPlacement() const { return {_anchorMin, _anchorMax, _pivotShare, AnchoredPosition(), _sizeDelta}; }
    void SetPlacement(const Placement& placement);

    /// The rectangle that the anchors refer to. Empty when there is none.
    Rect ParentRect() const;
    /// The outermost canvas on or above this object; empty when there is none.
    Ref<Canvas> RootCanvas() const;
    /// Bottom left, top left, top right, bottom right. On an overlay canvas, world units are screen pixels.
    std::array<Vector3, 4> WorldCorners() const;
    /// The point of the rectangle nearest to a point of the world, measured in its plane: on its edge for one beside
    /// it.
    Vector3 ClosestWorldPoint(Vector3 world) const;
    /// The upright rectangle around this one, in another object's space.
    Rect RectIn(const SceneObject& space) const;
    /// The same in screen pixels, on any kind of canvas.
    Rect ScreenRect() const;
    /// Where a screen point falls on this rectangle's plane; none when it misses.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    /// The room that it asks for. The height is that which goes with its present width.
    LayoutSize Measure(Dimension dimension);
    /// What it would ask for had it been given no size; none when nothing on the object has a natural one.
    std::optional<LayoutSize> MeasureContent(Dimension dimension) const;
    /// What it asks for has changed. It and the groups around it are laid out again before the frame is drawn.
    void MarkLayoutDirty();
    /// The same, within the call.
    void LayOutNow();
    /// For layout: changes the size without making it the rectangle's own.
    void DriveSize(Dimension dimension, float size);
    /// For layout groups: anchors it to the parent's left or top edge, that far from it.
    void DrivePlace(Dimension dimension, float offset, float size);
    /// False where it stands outside its parent's layout group, or the parent has none.
    bool IsPlacedByGroup() const;

    Event<> SizeChanged;

private:
    friend class LayoutQueue;

    void OnAttached() override { Resolve(); }
    void OnFieldsSet() override;
    void OnEnabled() override { MarkLayoutDirty(); }
    void OnWorldPoseKept() override;
    void OnParentChanged() override { Resolve(); }

    void TakePlacement();
    /// Works out the size and the position anew, keeping the anchored position.
    void Resolve() { Resolve(ParentRect()); }
    void Resolve(const Rect& parent);
    /// Which of its width and height have changed.
    using Changed = std::array<bool, 2>;
    static constexpr Changed BothChanged{true, true};
    /// Resizes the rectangles below to this one and queues them to be laid out again in what changed. A fitter may
    /// read both of this one's sides, so one that has a fitter is queued in both.
    void ResolveBelow(const SceneObject& object, Changed changed = BothChanged) const;
    Vector2 AnchorPointIn(const Rect& parent) const;
    void AnnounceSize(Vector2 before);

    void ForgetMeasure(Dimension dimension);
    void LayOut(Dimension dimension);

    Vector2 _anchorMin{0};
    Vector2 _anchorMax{1};
    Vector2 _pivotShare{0.5f};
    Vector2 _sizeDelta;
    Vector2 _anchorPoint;   ///< In the parent's space: where the pivot is at an anchored position of zero.
    Vector2 _givenSize{-1}; ///< Negative where none was given.
    Vector2 _extent;

    std::array<std::optional<LayoutSize>, 2> _measured;
    std::array<bool, 2> _isQueued{};

    // A template's words for all of the above, which are used once and then emptied.
    std::optional<Anchor> _anchor;
    std::optional<Vector4> _anchors;
    std::optional<Vector2> _pivot;
    std::optional<Vector2> _size;
    std::optional<float> _width;
    std::optional<float> _height;
    std::optional<Vector2> _at;
    std::optional<Insets> _margin;

    VRK_COMPONENT(RectTransform, Component, _anchor, _anchors, _pivot, _size, _width, _height, _at, _margin, _anchorMin,
                  _anchorMax, _pivotShare, _sizeDelta, _anchorPoint, _givenSize)
};

/// From an object's space to that of an ancestor, or of itself.
Matrix4 PoseWithin(const SceneObject& object, const SceneObject& ancestor);

} // namespace VRK
