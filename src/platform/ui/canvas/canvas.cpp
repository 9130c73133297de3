/*
 * Fits a root canvas to the screen or to a camera's view, and converts between screen and canvas
 * positions. Nested canvases take mode, camera, viewport and scale from the outermost canvas above
 * them. That root is cached with the edition it was found in, and looked up again when the shared
 * edition has moved on. Changes to mode, camera, distance, reference size or parent go through
 * `FitToScreen`.
 */
#include "platform/ui/canvas/canvas.h"

#include "platform/render/screen.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/ui/canvas/canvas_system.h"
#include "platform/ui/events/event_system.h"

namespace VRK {

VRK_REGISTER_COMPONENT(Canvas, "canvas");

Canvas& Canvas::Root() const {
    if (!_root || _rootEdition != RootEdition()) RefreshRoot();
    return *_root;
}

bool Canvas::IsInDisabledCanvas() const {
    if (!_root || _rootEdition != RootEdition()) RefreshRoot();
    return _isInDisabledCanvas;
}

void Canvas::RefreshRoot() const {
    _root = const_cast<Canvas*>(this);
    _isInDisabledCanvas = false;
    // Goes all the way up, so the last canvas found is the outermost. Only canvases above count as
    // disabled here, not this one's own state.
    for (auto object = Object().Parent(); object; object = object->Parent()) {
        if (const auto outer = object->Find<Canvas>()) {
            _root = outer.Get();
            _isInDisabledCanvas = _isInDisabledCanvas || !outer->IsEnabled();
        }
    }
    _rootEdition = RootEdition();
}

std::uint64_t& Canvas::RootEdition() {
    static std::uint64_t edition = 1;
    return edition;
}

Canvas::~Canvas() {
    ForgetRoots();
}

void Canvas::OnAttached() {
    ForgetRoots();
    UiComponent::OnAttached();
}

void Canvas::OnDestroyed() {
    ForgetRoots();
}

void Canvas::OnParentChanged() {
    ForgetRoots();
    FitToScreen();
}

CanvasMode Canvas::Mode() const {
    const Canvas& root = Root();
    // Camera mode without a living camera falls back to overlay, so past this check `FitToScreen`
    // may use `_camera` directly.
    return root._mode == CanvasMode::Camera && !root._camera ? CanvasMode::Overlay : root._mode;
}

void Canvas::SetMode(CanvasMode mode) {
    _mode = mode;
    FitToScreen();
}

Ref<Camera> Canvas::GetCamera() const {
    if (Mode() == CanvasMode::Overlay) return {};
    if (const Ref<Camera> given = Root()._camera) return given;

    Ref<Camera> top;
    for (const Ref<Camera>& camera : Service<Rendering>().Cameras()) {
        // Later cameras replace earlier ones, so the last that fits is taken. The layer is that of
        // this canvas, not of its root.
        if (camera->Sees(Object().Layer()) && !camera->TargetTexture() && !camera->PixelArea().IsEmpty()) top = camera;
    }
    return top;
}

void Canvas::SetCamera(Ref<Camera> camera) {
    _camera = std::move(camera);
    FitToScreen();
}

void Canvas::SetPlaneDistance(float distance) {
    _planeDistance = distance;
    FitToScreen();
}

void Canvas::SetReferenceSize(std::optional<Vector2> size) {
    _reference = size;
    FitToScreen();
}

std::optional<Vector2> Canvas::ScreenToCanvas(Vector2 screenPoint) const {
    const Canvas& root = Root();
    // Canvas positions count from the middle: in a viewport of 800 by 600 at the origin with a
    // scale of 2, the screen point (600, 300) becomes (100, 0).
    if (Mode() != CanvasMode::World) return (screenPoint - root._viewport.Center()) / root._scaleFactor;

    const Ref<Camera> camera = GetCamera();
    if (!camera) return {};
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const std::optional<float> distance = Plane{root.Object().Position(), root.Object().Forward()}.Raycast(ray);
    if (!distance) return {};
    return Vector2(root.Object().InverseTransformPoint(ray.At(*distance)));
}

Rect Canvas::ScreenRectOf(const RectTransform& rect) const {
    const Canvas& root = Root();
    if (Mode() != CanvasMode::World) {
        const Rect pixels = TransformRect(root.ToSurface(), rect.RectIn(root.Object()));
        // `ToSurface` counts from the viewport's corner, so that corner is added to get screen
        // pixels.
        return {pixels.x + root._viewport.x, pixels.y + root._viewport.y, pixels.width, pixels.height};
    }

    const Ref<Camera> camera = GetCamera();
    if (!camera) return {};
    std::optional<Rect> around;
    for (const Vector3& corner : rect.WorldCorners()) {
        const Vector3 point = camera->WorldToScreenPoint(corner);
        // A corner behind the camera has no meaningful place on the screen, so the whole rectangle
        // is given up.
        if (point.z <= 0) return {};
        // Starts from an empty rectangle at the first corner; starting at the origin would stretch
        // the result to it.
        around = Union(around.value_or(Rect{point.x, point.y}), {point.x, point.y});
    }
    return *around;
}

void Canvas::OnEnabled() {
    // Comes before the fitting, which asks whether this canvas is a root.
    ForgetRoots();
    Service<EventSystem>();
    Service<CanvasSystem>().Add(*this);
    FitToScreen();
}

void Canvas::OnDisabled() {
    ForgetRoots();
    Service<CanvasSystem>().Remove(*this);
    _memory = {};
}

void Canvas::FitToScreen() {
    if (!IsActiveAndEnabled() || !IsRoot()) return;
    const CanvasMode mode = Mode();
    if (mode == CanvasMode::World) {
        _scaleFactor = 1;
        return;
    }

    _viewport = mode == CanvasMode::Camera ? _camera->PixelArea() : Rect::FromCorners({}, Service<Screen>().Size());
    // Keeps the last scale, as an empty viewport would give 0 and the size below divides by it.
    if (_viewport.IsEmpty()) return;
    _scaleFactor = ScaleFor(_viewport.Size());

    SceneObject& object = Object();
    float worldScale = _scaleFactor;
    const Vector2 size = _viewport.Size() / _scaleFactor;
    RectTransform& rect = GetRect();
    rect.SetAnchors(Vector2(0.5f), Vector2(0.5f));
    rect.SetPivot(Vector2(0.5f));
    rect.SetWidth(size.x);
    rect.SetHeight(size.y);
    if (mode == CanvasMode::Camera) {
        const SceneObject& eye = _camera->Object();
        // Over the whole viewport, also where the camera's lens is shifted.
        object.SetPosition(_camera->ViewportToWorldPoint({0.5f, 0.5f, _planeDistance}));
        object.SetRotation(eye.Rotation());
        // World units for each canvas unit: a view 10 high at the plane's distance and a canvas
        // 1000 high give 0.01, which fills the view.
        worldScale = _camera->ViewSizeAt(_planeDistance).y / size.y;
    } else {
        object.SetPosition({_viewport.Center(), 0});
        object.SetRotation({});
    }
    const Vector3 inherited = object.Parent() ? object.Parent()->WorldScale() : Vector3(1);
    // Dividing cancels the parents' scale. If that is 0 on some axis, the old scale stays.
    if (inherited.x * inherited.y * inherited.z != 0) object.SetLocalScale(worldScale / inherited);
}

float Canvas::ScaleFor(Vector2 pixels) const {
    if (!_reference) return 1;
    // An upright reference is turned for a wide screen: 1080 by 1920 on 2400 by 1080 is taken as
    // 1920 by 1080, giving 1.25 and 1. The smaller is used, so the whole reference fits.
    const bool isTurned = _reference->y > _reference->x && pixels.x > pixels.y;
    const Vector2 scale = pixels / (isTurned ? Vector2(_reference->y, _reference->x) : *_reference);
    return std::min(scale.x, scale.y);
}

Matrix4 Canvas::ToSurface() const {
    if (Mode() == CanvasMode::World) return Matrix4{};
    const Canvas& root = Root();
    // Moves the canvas's middle origin to the middle of the viewport, the reverse of what
    // `ScreenToCanvas` does, but without the viewport's own offset.
    return ComposeMatrix({root._viewport.Size() / 2.0f, 0}, {}, Vector3(root._scaleFactor));
}

} // namespace VRK
