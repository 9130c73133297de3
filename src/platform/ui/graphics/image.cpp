/*
 * Paints a box with its picture, gradient, border and shadow. OnPaint settles the box and the
 * paint first, and FitPicture may shrink the one or crop the other. A partly filled image is then
 * drawn as clipped parts, without shadow or glow; a full one is layered from the shadow up to the
 * border.
 */
#include "platform/ui/graphics/image.h"

#include "platform/scene/component_type.h"

namespace VRK {

VRK_REGISTER_COMPONENT(Image, "image");

void Image::OnPaint(GraphicPainter& painter) {
    Box box = Shape();
    if (box.area.IsEmpty()) return;

    // For a radial gradient the box is filled with the end colour, and a glow of the image's own
    // colour goes on top.
    const bool isRadial = _endColor && _gradient == Gradient::Radial;
    Paint paint{.color = isRadial ? *_endColor : _color,
                .endColor = _endColor,
                .blendsSideways = _gradient == Gradient::Horizontal,
                .texture = _texture,
                .uv = _uv};
    if (_texture) {
        // IsPaintingStale compares against this to notice a texture that changes size later.
        _paintedTextureSize = _texture->Size();
        FitPicture(box, paint);
    }

    if (_fillAmount < 1) {
        for (const auto& part : FilledParts(box.area)) {
            painter.AddPartOfBox(box, paint, part);
            if (_border > 0) painter.AddPartOfBox(box, {_borderColor}, part, _border);
        }
        return;
    }

    if (_shadow > 0) {
        Box fallen = box;
        fallen.area.y -= _shadow / 4;
        // A radius of 12 gives a rim of 6, so the part left out stays clear of the rounded
        // corners. Under a translucent colour the whole shadow is kept, since it shows through.
        const float rim = std::max({_radius.x, _radius.y, _radius.z, _radius.w}) / 3 + 2;
        painter.AddShadow(fallen, _shadow, _shadowColor, _color.a < 1 ? Rect{} : box.area.Expanded(-rim));
    }
    painter.AddBox(box, paint);
    if (isRadial) painter.AddGlow(box.area, _color);
    painter.AddBorder(box, _border, _borderColor);
}

void Image::FitPicture(Box& box, Paint& paint) const {
    // A mirrored uv has a negative size, hence the absolute value.
    const Vector2 picture = Vector2(_texture->Size()) * glm::abs(_uv.Size());
    if (_fit == PictureFit::Stretch || picture.x <= 0 || picture.y <= 0) return;

    const auto scaled = [](const Rect& rect, Vector2 share) {
        const Vector2 reach = rect.Size() * share / 2.0f;
        return Rect::FromCorners(rect.Center() - reach, rect.Center() + reach);
    };
    // A 100 by 100 picture in a 200 by 100 box has a zoom of (2, 1). Contain scales the box by
    // (0.5, 1) to 100 by 100; Cover keeps the box and shows the middle half of the picture's
    // height.
    const Vector2 zoom = box.area.Size() / picture;
    if (_fit == PictureFit::Contain) {
        box.area = scaled(box.area, std::min(zoom.x, zoom.y) / zoom);
    } else {
        paint.uv = scaled(_uv, zoom / std::max(zoom.x, zoom.y));
    }
}

std::vector<GraphicPainter::Outline> Image::FilledParts(const Rect& area) const {
    if (_fillAmount <= 0) return {};
    if (_fillMode != FillMode::Radial) {
        Rect part = area;
        (_fillMode == FillMode::Horizontal ? part.width : part.height) *= _fillAmount;
        return {GraphicPainter::OutlineOf(part)};
    }

    // Wedges of up to a quarter turn, long enough to reach past the corners.
    const auto rim = [&](float turn) {
        return area.Center() + area.Size() * Vector2(std::sin(2 * Pi * turn), std::cos(2 * Pi * turn));
    };
    std::vector<GraphicPainter::Outline> wedges;
    // An amount of 0.6 gives three wedges, ending at 0.25, 0.5 and 0.6 of a turn.
    for (int quarter = 0; quarter < 4 * _fillAmount; ++quarter) {
        const float from = static_cast<float>(quarter) / 4;
        const float to = std::min(from + 0.25f, _fillAmount);
        wedges.push_back({area.Center(), rim(from), rim((from + to) / 2), rim(to)});
    }
    return wedges;
}

} // namespace VRK
