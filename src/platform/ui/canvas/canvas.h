#pragma once

#include "platform/render/camera.h"
#include "platform/ui/canvas/canvas_system.h"
#include "platform/ui/ui_component.h"

namespace VRK {

enum class CanvasMode {
    Overlay, ///< Fills the screen, over all cameras. Its world units are screen pixels.
    Camera,  ///< Fills its camera's view, at a distance. Without a camera it is an overlay.
    World,   ///< Stands in the scene like any object, with the size of its rectangle.
};
VRK_ENUM(CanvasMode, Overlay, Camera, World)

/// Draws the graphics on and below its object, in the order of the tree, and lets the pointer hit them.
///
/// One inside another takes all but its sorting from the outermost. It is drawn in its place in the tree unless it
/// overrides sorting; then it also escapes the masks above it. Disabling a canvas hides what lies in it.
class Canvas : public UiComponent {
public:
    Canvas& Root() const;
    bool IsRoot() const { return &Root() == this; }
    /// Whether a disabled canvas above hides it.
    bool IsInDisabledCanvas() const;

    /// The mode in effect.
    CanvasMode Mode() const;
    void SetMode(CanvasMode mode);
    /// Null for an overlay. A world canvas that was given none has the top camera that sees its layer.
    Ref<Camera> GetCamera() const;
    void SetCamera(Ref<Camera> camera);
    float PlaneDistance() const { return Root()._planeDistance; }
    void SetPlaneDistance(float distance);

    /// A screen canvas is scaled so that it is at least this large both ways; with none, a unit is a pixel. An upright
    /// reference turns with the screen.
    void SetReferenceSize(std::optional<Vector2> size);
    /// Pixels to a unit of a screen canvas.
    float ScaleFactor() const { return Root()._scaleFactor; }

    /// Among the canvases and meshes of a camera, or among the overlays, a higher one is drawn later and hit first.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverridesSorting() const { return _overrideSorting; }
    void SetOverridesSorting(bool overrides) {
        if (std::exchange(_overrideSorting, overrides) != overrides) NoteChange();
    }
    /// Whether nearer meshes hide it. By default they hide only a world canvas.
    void SetTestsDepth(bool testsDepth) { _depthTest = testsDepth; }

    /// Where a screen point falls in the outermost canvas's space; none when it misses the plane.
    std::optional<Vector2> ScreenToCanvas(Vector2 screenPoint) const;
    Rect ScreenRectOf(const RectTransform& rect) const;

    ~Canvas() override;

protected:
    void OnAttached() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnParentChanged() override;

private:
    friend class CanvasSystem;

    /// Gives an outermost screen canvas its size and pose.
    void FitToScreen();
    float ScaleFor(Vector2 pixels) const;
    /// From the outermost canvas's space to the one that is drawn in: the viewport's pixels, or for a world canvas the
    /// same.
    Matrix4 ToSurface() const;

    CanvasMode _mode = CanvasMode::Overlay;
    Ref<Camera> _camera;
    float _planeDistance = 1;
    std::optional<Vector2> _reference;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    std::optional<bool> _depthTest;

    /// Every canvas's root is looked for many times a frame, up a long way for the labels that stand in the world.
    /// It is kept until a canvas comes, goes or is switched, or an object above one moves: any of these may change
    /// which canvas is outermost, and the edition of all roots moves on.
    static std::uint64_t& RootEdition();
    static void ForgetRoots() { ++RootEdition(); }
    /// Finds the root anew, and whether a disabled canvas above hides this one.
    void RefreshRoot() const;

    Rect _viewport;
    float _scaleFactor = 1;
    CanvasMemory _memory;
    mutable Canvas* _root = nullptr;
    mutable std::uint64_t _rootEdition = 0;
    mutable bool _isInDisabledCanvas = false;

    VRK_COMPONENT(Canvas, UiComponent, _mode, _camera, _planeDistance, _reference, _sortingOrder, _overrideSorting,
                  _depthTest)
};

} // namespace VRK
