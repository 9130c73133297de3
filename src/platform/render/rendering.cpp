/*
 * Keeps the lists of drawables, cameras and lights and builds a frame's views from them. In the
 * render phase, `DrawFrame` goes through the cameras by depth: those with a target texture render
 * at once, the others' views are gathered, and the overlay goes last before `Screen` presents
 * them. While paused, the same method hangs on the screen's `Reading` event instead.
 */
#include "platform/render/rendering.h"

#include <algorithm>
#include <iterator>

#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/screen.h"
#include "platform/scene/runtime.h"

namespace VRK {

Rendering::Rendering() {
    Runtime::Current().On(Phase::Render).Add(this, [this] {
        if (!_isPaused) DrawFrame();
    });
}

void Rendering::Remove(const Ref<IDrawable>& drawable) {
    std::erase(_drawables, drawable);
}

void Rendering::RemoveCamera(const Ref<Camera>& camera) {
    std::erase(_cameras, camera);
}

void Rendering::RemoveLight(const Ref<Light>& light) {
    std::erase(_lights, light);
}

std::vector<Ref<Camera>> Rendering::Cameras() const {
    std::vector<Ref<Camera>> cameras = _cameras;
    // Stable, so cameras of equal depth keep the order in which they were added.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->Depth(); });
    return cameras;
}

Ref<Camera> Rendering::CameraAt(Vector2 pixel) const {
    Ref<Camera> top;
    // The lowest camera comes first, so the last match is the top one.
    for (const Ref<Camera>& camera : Cameras()) {
        if (!camera->TargetTexture() && camera->PixelArea().Contains(pixel)) top = camera;
    }
    return top;
}

void Rendering::SetPaused(bool isPaused) {
    _isPaused = isPaused;
    Event<>& reading = Service<Screen>().Reading;
    if (isPaused) {
        _waitingForPicture.reset();
        return reading.Add(this, &Rendering::DrawFrame);
    }
    reading.RemoveAllOf(this);
}

void Rendering::DrawFrame() {
    Screen& screen = Service<Screen>();
    if (!screen.CanDraw()) return;

    std::vector<View> views;
    for (const Ref<Camera>& camera : Cameras()) {
        // Screen views are only collected here and drawn in `Present`, so by then the texture
        // cameras have had their turn, whatever their depth.
        if (const auto target = camera->TargetTexture()) {
            camera->RenderInto(target);
        } else {
            std::ranges::move(SplitByDepth(ViewOf(*camera, screen.Size())), std::back_inserter(views));
        }
    }
    views.push_back(OverlayOf(screen.Size()));
    // Cleared only once the views are built, because `ViewOf` reads it. Motion noted after this
    // counts for the next frame.
    _movingLayers = 0;
    if (screen.Present(std::move(views))) Runtime::Current().ShowedChange();
    // A picture held back is drawn in the frames that follow.
    if (screen.IsWaiting()) Runtime::Current().KeepAwake();
    // Paused, the frames do not draw what waits: the next picture read draws it whole.
    _waitingForPicture = !_isPaused && screen.IsWaiting() ? Runtime::Current().MarkBusy() : nullptr;
}

View Rendering::ViewOf(const Camera& camera, Vector2Int targetSize) const {
    View view{.viewport = camera.ViewportOn(targetSize),
              .worldToView = camera.WorldToView(),
              .ambient = _ambient,
              .isMoving = camera.IsMoving() || (camera.CullingMask() & _movingLayers) != 0};
    // Must come before the projection, whose aspect ratio would divide by a height of zero.
    if (view.viewport.IsEmpty()) return view;

    view.projection =
        camera.Projection(static_cast<float>(view.viewport.width) / static_cast<float>(view.viewport.height));
    switch (camera.GetClearMode()) {
        case ClearMode::Stage: view.background = _stage; break;
        case ClearMode::Sky: view.background = _sky ? _sky : _stage; break;
        case ClearMode::Color: view.clearColor = camera.BackgroundColor(); break;
        case ClearMode::DepthOnly: break;
    }

    for (const Ref<Light>& light : _lights) view.lights.push_back(light->AsSource());
    // Brightest first, by the length of the colour; equally bright lights keep the order in which
    // they were added.
    std::ranges::stable_sort(view.lights, std::greater(),
                             [](const LightSource& light) { return glm::length(light.color); });

    Collect(&camera, view);
    std::erase_if(view.draws, [&](const Draw& draw) { return !camera.Sees(draw.layer); });
    return view;
}

View Rendering::OverlayOf(Vector2Int targetSize) const {
    View view = View::Overlay(targetSize);
    Collect(nullptr, view);
    return view;
}

void Rendering::Collect(const Camera* camera, View& view) const {
    // Goes over a copy, so a drawable that adds or removes others while it is asked does not upset
    // the loop. The test skips references that are empty by their turn.
    for (const Ref<IDrawable>& drawable : std::vector(_drawables)) {
        if (drawable) Guarded([&] { drawable->CollectDraws(camera, view); });
    }
}

} // namespace VRK
