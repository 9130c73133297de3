#pragma once

#include <memory>
#include <vector>

#include "platform/base/ref.h"
#include "platform/render/draw_list.h"
#include "platform/render/fwd.h"
#include "platform/scene/scene_object.h"

namespace VRK {

/// Something that is drawn, once it has been added to `Rendering`.
class IDrawable {
public:
    virtual ~IDrawable() = default;

    /// Adds its draws to `view.draws`. It is asked once for each camera, and once with none for the overlay, whose
    /// units are the screen's pixels. Draws on a layer that the camera does not see are dropped afterwards.
    virtual void CollectDraws(const Camera* camera, View& view) = 0;
};

/// The service that draws each frame on `Service<Screen>()`: the cameras in depth order, then the overlay. Unless a
/// screen with GL has been provided, it does nothing.
class Rendering : public Owner {
public:
    Rendering();

    /// Each is to be added when it is enabled, and removed when it is disabled.
    void Add(Ref<IDrawable> drawable) { _drawables.push_back(std::move(drawable)); }
    void Remove(const Ref<IDrawable>& drawable);
    void AddCamera(Ref<Camera> camera) { _cameras.push_back(std::move(camera)); }
    void RemoveCamera(const Ref<Camera>& camera);
    void AddLight(Ref<Light> light) { _lights.push_back(std::move(light)); }
    void RemoveLight(const Ref<Light>& light);

    /// The enabled cameras in the order drawn, so the top one is last.
    std::vector<Ref<Camera>> Cameras() const;
    /// The top camera that draws on the screen at a pixel; empty when there is none.
    Ref<Camera> CameraAt(Vector2 pixel) const;

    /// Tints the soft light from all around. Middle grey leaves it as it is.
    Color Ambient() const { return _ambient; }
    void SetAmbient(Color ambient) { _ambient = ambient; }
    /// What cameras that clear to the sky show. Without one, they show the stage.
    const std::shared_ptr<Material>& Sky() const { return _sky; }
    void SetSky(std::shared_ptr<Material> sky) { _sky = std::move(sky); }
    const std::shared_ptr<Material>& Stage() const { return _stage; }

    /// While paused, a frame is drawn only when `DrawFrame` is called or the screen's picture is read.
    void SetPaused(bool isPaused);
    /// Says that something on `layers` moves of its own in this frame, as an animation does: the views that see it are
    /// drawn as a moving camera's are, until a frame in which nothing does.
    void NoteMotion(LayerMask layers) { _movingLayers |= layers; }
    void DrawFrame();
    /// All that a camera sees, on a target of that size.
    View ViewOf(const Camera& camera, Vector2Int targetSize) const;
    /// What is drawn over every camera, on a target of that size.
    View OverlayOf(Vector2Int targetSize) const;

private:
    void Collect(const Camera* camera, View& view) const;

    std::vector<Ref<IDrawable>> _drawables;
    std::vector<Ref<Camera>> _cameras;
    std::vector<Ref<Light>> _lights;
    Color _ambient = View().ambient;
    std::shared_ptr<Material> _sky;
    std::shared_ptr<Material> _stage = std::make_shared<Material>("Stage");
    bool _isPaused = false;
    LayerMask _movingLayers = 0;
    /// Held while the screen holds a picture back, for whatever waits for the frames' work to be done.
    std::shared_ptr<const void> _waitingForPicture;
};

} // namespace VRK
