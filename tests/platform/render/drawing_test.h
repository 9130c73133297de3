#pragma once

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "support/runtime_test.h"

namespace VRK::Testing {

inline constexpr Color Red{1, 0, 0};
inline constexpr Color Green{0, 1, 0};
inline constexpr Color Blue{0, 0, 1};

MATCHER_P(LooksLike, expected, "") {
    *result_listener << "which is " << arg.ToHex();
    return glm::distance(arg.ToVector(), expected.ToVector()) < 0.03f;
}

/// A black offscreen screen of 100x100 pixels, with a camera that sees -5..5 across: ten pixels to the unit.
class DrawingTest : public RuntimeTest {
protected:
    static Ref<Camera> AddCamera() {
        const auto camera = SceneObject::Create("Camera")->Add<Camera>();
        camera->Object().SetPosition({0, 0, -10});
        camera->SetOrthographic(true);
        camera->SetClearMode(ClearMode::Color);
        return camera;
    }

    /// The layer of what a view over the camera's shows, as a list of parts shows its previews over a model.
    static constexpr int Over = 5;
    /// Shows the stage under a view over it that sees only `Over`.
    void AddViewOver() {
        _camera->SetClearMode(ClearMode::Stage);
        _camera->SetCullingMask(Layers::All & ~Layers::MaskOf(Over));
        const auto over = AddCamera();
        over->SetDepth(1);
        over->SetClearMode(ClearMode::DepthOnly);
        over->SetCullingMask(Layers::MaskOf(Over));
    }

    static std::shared_ptr<Material> Paint(Color color, std::string_view shader = "Unlit") {
        const auto material = std::make_shared<Material>(shader);
        material->Set("_Color", color);
        return material;
    }

    static Ref<MeshRenderer> AddShape(MeshData shape, std::shared_ptr<Material> material, float size, Vector3 at = {}) {
        const auto renderer = SceneObject::Create("Shape")->Add<MeshRenderer>();
        renderer->SetMesh(std::make_shared<Mesh>(std::move(shape)));
        renderer->SetSharedMaterials({std::move(material)});
        renderer->Object().SetPosition(at);
        renderer->Object().SetLocalScale(Vector3(size));
        return renderer;
    }

    /// A red material for models, once a light ball has got the driver ready for the ways of drawing it, so that a
    /// heavy model drawn in it waits for nothing but its pieces. The camera shows its stage.
    std::shared_ptr<Material> ReadyForRedModels() {
        _camera->SetClearMode(ClearMode::Stage);
        auto material = Paint(Red, "Standard");
        const auto light = AddShape(Shapes::Sphere(), material, 6);
        RunFrames();
        RunUntil([&] { return !_screen.IsWaiting(); });
        light->SetEnabled(false);
        return material;
    }

    Picture Shot() {
        RunFrames();
        return _screen.ReadPicture();
    }

    Screen& _screen = _runtime.Provide<Screen>(ScreenOptions{.size = {100, 100}, .isOffscreen = true});
    Ref<Camera> _camera = AddCamera();
};

} // namespace VRK::Testing
