#pragma once

#include <map>

#include "platform/render/renderer.h"

namespace VRK {

/// Draws one border around all the meshes on and below its object. What is nearer hides it.
class Outline : public Component, public IDrawable {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// In pixels, at any distance.
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }

    void CollectDraws(const Camera* camera, View& view) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// A mesh with one normal at each position, so that it grows without cracks along hard edges.
    struct Hull {
        std::uint64_t revision = 0;
        std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    };

    std::shared_ptr<const Mesh> HullOf(const std::shared_ptr<const Mesh>& mesh);

    Color _color = Color::White;
    float _width = 2;

    std::shared_ptr<Material> _inside = std::make_shared<Material>("Outline");
    std::shared_ptr<Material> _border = std::make_shared<Material>("Outline");
    std::map<std::weak_ptr<const Mesh>, Hull, std::owner_less<>> _hulls;

    VRK_COMPONENT(Outline, Component, _color, _width)
};

} // namespace VRK
