#pragma once

#include "platform/render/texture.h"
#include "platform/ui/graphics/graphic.h"

namespace VRK {

enum class Gradient { Vertical, Horizontal, Radial };
VRK_ENUM(Gradient, Vertical, Horizontal, Radial)

/// How a picture meets a rectangle of another shape.
enum class PictureFit { Stretch, Contain, Cover };
VRK_ENUM(PictureFit, Stretch, Contain, Cover)

/// Which part of an image shows while it is not full: from the left, from the bottom, or clockwise from the top.
enum class FillMode { Horizontal, Vertical, Radial };
VRK_ENUM(FillMode, Horizontal, Vertical, Radial)

/// A box with rounded corners: a colour, a gradient or a picture times the colour, with a border and a shadow.
class Image : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    /// Null for a plain colour.
    void SetTexture(std::shared_ptr<Texture> texture) { SetAndRepaint(_texture, texture); }
    void SetFit(PictureFit fit) { SetAndRepaint(_fit, fit); }
    /// The part of the picture that is shown. A negative width or height mirrors it.
    void SetUvRect(const Rect& uv) { SetAndRepaint(_uv, uv); }

    /// Its colour blends into this one: downwards, to the right, or from the middle outwards.
    void SetEndColor(std::optional<Color> color) { SetAndRepaint(_endColor, color); }
    void SetRadius(float radius) { SetAndRepaint(_radius, Vector4(radius)); }
    float BorderWidth() const { return _border; }
    void SetBorderWidth(float width) { SetAndRepaint(_border, width); }
    Color BorderColor() const { return _borderColor; }
    void SetBorderColor(Color color) { SetAndRepaint(_borderColor, color); }

    float FillAmount() const { return _fillAmount; }
    /// In 0..1.
    void SetFillAmount(float amount) { SetAndRepaint(_fillAmount, Clamp01(amount)); }

    Box Shape() const { return {GetRect().LocalRect(), _radius}; }

protected:
    void OnPaint(GraphicPainter& painter) override;
    bool IsPaintingStale() const override { return _texture && _texture->Size() != _paintedTextureSize; }

private:
    void FitPicture(Box& box, Paint& paint) const;
    std::vector<GraphicPainter::Outline> FilledParts(const Rect& area) const;

    Vector4 _radius; ///< One number, or four from the top left corner clockwise.
    std::optional<Color> _endColor;
    Gradient _gradient = Gradient::Vertical;
    std::shared_ptr<Texture> _texture;
    PictureFit _fit = PictureFit::Stretch;
    Rect _uv{0, 0, 1, 1};
    float _border = 0;
    Color _borderColor;
    float _shadow = 0; ///< How far it is blurred. It falls a quarter of that downwards.
    Color _shadowColor = Color::Black.WithAlpha(0.2f);
    FillMode _fillMode = FillMode::Horizontal;
    float _fillAmount = 1;
    Vector2Int _paintedTextureSize;

    VRK_COMPONENT(Image, Graphic, _radius, _endColor, _gradient, _texture, _fit, _uv, _border, _borderColor, _shadow,
                  _shadowColor, _fillMode, _fillAmount, SetFillAmount, SetColor)
};

} // namespace VRK
