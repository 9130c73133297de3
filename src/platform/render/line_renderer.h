#pragma once

#include "platform/render/renderer.h"

namespace VRK {

/// Draws a line through points, as a ribbon that faces the eye. It begins with a material of the shader "Line", and
/// needs one; the material's "_Pixels" is its least width on the screen, and "_EdgeColor" and "_EdgePixels" a border
/// within that width.
class LineRenderer : public Renderer {
public:
    const std::vector<Vector3>& Points() const { return _points; }
    void SetPoints(std::vector<Vector3> points);
    /// Throws when there is no such point.
    void SetPoint(std::size_t index, Vector3 point);

    /// In world units, whatever the object's scale. It never looks thinner than its material's least width.
    float Width() const { return _width; }
    void SetWidth(float width);
    /// Joins the last point to the first.
    void SetLoop(bool isLoop);
    /// Otherwise the points are in the object's space.
    void SetWorldSpace(bool isWorldSpace) { _worldSpace = isWorldSpace; }

    std::shared_ptr<const Mesh> ShownMesh() const override;

protected:
    Draw Place() const override;
    void OnAttached() override;
    void OnFieldsSet() override;

private:
    std::vector<Vector3> _points;
    float _width = 0.01f;
    bool _loop = false;
    bool _worldSpace = true;

    std::shared_ptr<Mesh> _ribbon = std::make_shared<Mesh>();
    /// Through every other point, for a moving camera; none for a short line.
    mutable std::shared_ptr<const Mesh> _draft;
    mutable bool _isStale = true;

    VRK_COMPONENT(LineRenderer, Renderer, _points, _width, _loop, _worldSpace)
};

} // namespace VRK
