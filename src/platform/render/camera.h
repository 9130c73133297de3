#pragma once

#include <boost/describe/enum.hpp>

#include "platform/math/shapes.h"
#include "platform/render/layer_set.h"
#include "platform/render/texture.h"

namespace VRK {

/// What a camera puts behind all that it draws.
enum class ClearMode {
    Stage,
    Sky,
    Color,
    DepthOnly, ///< What lower cameras drew stays.
};
BOOST_DESCRIBE_ENUM(ClearMode, Stage, Sky, Color, DepthOnly)

/// Looks along its object's +Z, and draws what it sees into a rectangle of the screen or of a texture.
///
/// Screen points are pixels and viewport points are 0..1 across its rectangle, both from the bottom left. Their Z is
/// the distance in front of the camera, in world units.
class Camera : public Component {
public:
    static constexpr std::string_view MainTag = "MainCamera";

    /// The lowest enabled camera whose object has `MainTag`; empty when there is none.
    static Ref<Camera> Main();

    ClearMode GetClearMode() const { return _clear; }
    void SetClearMode(ClearMode mode) { _clear = mode; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }

    LayerMask CullingMask() const { return _layers.mask; }
    void SetCullingMask(LayerMask mask) { _layers.mask = mask; }
    bool Sees(int layer) const { return (_layers.mask & Layers::MaskOf(layer)) != 0; }

    /// A camera of greater depth is drawn over one of less.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }

    /// Its share of the target, in 0..1. It may be empty, and what lies outside the target is cut off.
    const Rect& Viewport() const { return _viewport; }
    void SetViewport(const Rect& viewport) { _viewport = viewport; }
    PixelRect ViewportOn(Vector2Int targetSize) const;
    /// The viewport in pixels of its target.
    Rect PixelArea() const;
    /// Width over height; 1 while the viewport is empty.
    float Aspect() const;

    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool isOrthographic) { _orthographic = isOrthographic; }
    /// Half the height that an orthographic camera sees.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float NearPlane() const { return _nearPlane; }
    float FarPlane() const { return _farPlane; }
    void SetClipPlanes(float nearPlane, float farPlane);
    /// The width and height that it sees at a distance, in world units.
    Vector2 ViewSizeAt(float distance) const;
    /// Where the middle of its picture stands in its viewport, off the middle, in shares of the viewport: an
    /// off-centre projection, as a shifted lens makes, with the field kept. (0.25, 0) puts what lies ahead three
    /// quarters of the way across.
    Vector2 LensShift() const { return _lensShift; }
    void SetLensShift(Vector2 shift) { _lensShift = shift; }

    /// The object's scale plays no part.
    Matrix4 WorldToView() const;
    Matrix4 Projection(float aspect) const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Vector3 ScreenToWorldPoint(Vector3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
    /// Rays begin on the near plane.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 pixel) const { return ViewportPointToRay(ScreenToViewportPoint({pixel, 0})); }

    /// While it moves, its pictures are drafts: large meshes are drawn coarser and nothing is multisampled. The first
    /// picture after it stops is drawn in full.
    bool IsMoving() const { return _isMoving; }
    void SetMoving(bool isMoving) { _isMoving = isMoving; }

    /// With one, the camera draws there in every frame, and not on the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { _target = std::move(target); }
    /// Draws at once, also while the camera is disabled. The overlay is left out.
    void RenderInto(const std::shared_ptr<RenderTexture>& target) const;
    /// The same, for a picture of any size.
    Picture TakePicture(Vector2Int size) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    float HalfHeightAt(float distance) const;

    ClearMode _clear = ClearMode::Stage;
    Color _backgroundColor;
    LayerSet _layers;
    float _depth = 0;
    Rect _viewport{0, 0, 1, 1};
    float _fieldOfView = 60;
    bool _orthographic = false;
    float _orthographicSize = 5;
    float _nearPlane = 0.1f;
    float _farPlane = 1000;
    Vector2 _lensShift;
    bool _isMoving = false;
    std::shared_ptr<RenderTexture> _target;

    VRK_COMPONENT(Camera, Component, _clear, _backgroundColor, _layers, _depth, _viewport, _fieldOfView, _orthographic,
                  _orthographicSize, _nearPlane, _farPlane, _lensShift)
};

} // namespace VRK
