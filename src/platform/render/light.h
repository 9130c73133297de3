#pragma once

#include <boost/describe/enum.hpp>

#include "platform/render/draw_list.h"
#include "platform/render/layer_set.h"

namespace VRK {

enum class LightKind {
    Directional, ///< Shines along its object's +Z.
    Point,
};
BOOST_DESCRIBE_ENUM(LightKind, Directional, Point)

/// Lights what lies on its layers, in place of the key light that follows the view. Of the lights that reach a mesh,
/// the brightest gives highlights and the next three add to the soft light.
class Light : public Component {
public:
    LightKind Kind() const { return _kind; }
    void SetKind(LightKind kind) { _kind = kind; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    /// The distance at which a point light has faded out; with 0 it never fades.
    float Range() const { return _range; }
    void SetRange(float range) { _range = range; }
    LayerMask CullingMask() const { return _layers.mask; }
    void SetCullingMask(LayerMask mask) { _layers.mask = mask; }

    LightSource AsSource() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    LightKind _kind = LightKind::Directional;
    Color _color = Color::White;
    float _intensity = 1;
    float _range = 0;
    LayerSet _layers;

    VRK_COMPONENT(Light, Component, _kind, _color, _intensity, _range, _layers)
};

} // namespace VRK
