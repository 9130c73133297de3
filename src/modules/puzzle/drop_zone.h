#pragma once

#include "modules/framework/component/component_base.h"
#include "modules/puzzle/models.h"
#include "platform/render/camera.h"

/// Where a part that has left its tile goes: the relay reports the pointer once a frame until it is let go, and the
/// drop zone keeps the part on the pointer's ray and, at the release, puts it at its place or back in its tile.
namespace VRK::Module::DragAndDrop {

class DragAndDrop final : public Component {
public:
    template <class O, class F>
    void AddListenerDragged(O* owner, F handler) {
        Dragged.AddListener(owner, std::move(handler));
    }
    template <class O, class F>
    void AddListenerDropped(O* owner, F handler) {
        Dropped.AddListener(owner, std::move(handler));
    }

    void OnDragging() { _isDragged = true; }
    void BeginDrag() { _isDragged = true; }
    void StopDragging() { _isDragged = false; }
    void Drag(Vector2 position) const;
    void EndDrag(Vector2 position);
    bool IsDragged() const { return _isDragged; }

    Core::EventAction<Vector2> Dragged;
    Core::EventAction<Vector2> Dropped;
    /// Drawn as a moving camera's while a part is dragged, which it is seen in passing.
    Ref<Camera> DraftedCamera;

private:
    void OnUpdate() override;
    /// After the camera's own rig has told it whether it moved.
    void OnLateUpdate() override;

    bool _isDragged = false;

    VRK_COMPONENT(DragAndDrop, Component)
};

} // namespace VRK::Module::DragAndDrop

namespace VRK::Puzzle {

struct ComponentDropZoneView {
    Ref<Module::DragAndDrop::DragAndDrop> DragAndDropHandler;
    Ref<RectTransform> ContentDragAndDrop;
    VRK_RECORD(ComponentDropZoneView, (), DragAndDropHandler, ContentDragAndDrop)
};

class ComponentDropZoneController final : public Module::Core::ComponentControllerBase<ComponentDropZoneView> {
public:
    void Initialize() override;

    void InitializeCamera(Ref<Camera> camera) {
        Camera = std::move(camera);
        if (View().DragAndDropHandler) View().DragAndDropHandler->DraftedCamera = Camera;
    }
    void InitializeCanvasPixelRect(float width, float height) {
        PixelRectWidth = width;
        PixelRectHeight = height;
    }
    void InitializeScaleFactor(float width, float height) {
        ScaleFactorWidth = width;
        ScaleFactorHeight = height;
    }

    /// Begins the drag of that part.
    void SetPartData(const PartRef& record);
    void SetPosition(Vector2 position) const;
    void OnDragging() const;
    void StopDragging() const;

    template <class O, class F>
    void AddDroppedListener(O* owner, F handler) {
        Dropped.AddListener(owner, std::move(handler));
    }
    template <class O, class M>
    void RemoveDroppedListener(O* owner, M method) {
        Dropped.RemoveListener(owner, method);
    }

    Ref<VRK::Camera> Camera;
    float PixelRectWidth = 1;
    float PixelRectHeight = 1;
    float ScaleFactorWidth = 1;
    float ScaleFactorHeight = 1;
    /// Kept after the release until the next drag.
    PartRef Data;
    ModelPuzzlePartController* Controller = nullptr;
    Module::Core::EventAction<ModelPuzzlePartController*> Dropped;

private:
    void ReleasePart();
    void SetOverlayVisible(bool isVisible) const;
};

class ComponentDropZone final
    : public Module::Core::ComponentVCBase<ComponentDropZoneView, ComponentDropZoneController> {
public:
    void Initialize() override;

    VRK_COMPONENT(ComponentDropZone, ComponentVCBase)
};

} // namespace VRK::Puzzle
