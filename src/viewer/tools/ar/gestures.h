#pragma once

#include "platform/base/event.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace VRK {

/// A touch gesture on a model's container. It acts while it is enabled, on the container's model and labels alike.
class GestureAR : public Component {
public:
    Ref<Camera> camera;

protected:
    /// The touches if there are just so many and all have moved, else none.
    static std::span<const Touch> MovingTouches(std::size_t count);
    /// Those of the model and the label group that exist.
    std::vector<Ref<SceneObject>> Content() const;

    VRK_FIELDS(GestureAR, Component)
};

/// Two fingers slide the model over the floor.
class TranslationAR final : public GestureAR {
public:
    static constexpr char FloorName[] = "Floor";

    void ResetPosition() const;

private:
    void OnUpdate() override;

    VRK_COMPONENT(TranslationAR, GestureAR)
};

/// One finger turns the model on the spot.
class RotationAR final : public GestureAR {
public:
    /// In the next frame, lets the model face the camera as it does in the ordinary view.
    void ResetRotation();

private:
    void OnUpdate() override;

    VRK_COMPONENT(RotationAR, GestureAR)
};

/// A pinch resizes the whole container.
class ScaleAR final : public GestureAR {
private:
    void OnUpdate() override;

    float _minScale = 0.01f;

    VRK_COMPONENT(ScaleAR, GestureAR, _minScale)
};

/// With two models, gives each touch to the one that is nearer the middle of the view as it begins.
class ControllerAR final : public Component {
public:
    /// The other container's.
    Ref<ControllerAR> rival;
    /// In every frame: whether the next touch would move this model.
    Event<bool> OnActive;

private:
    void OnUpdate() override;

    /// 1 for a model straight ahead, and less the further aside it stands.
    float Alignment() const;

    VRK_COMPONENT(ControllerAR, Component)
};

} // namespace VRK
