#pragma once

#include "platform/ui/layout/layout_element.h"

namespace VRK {

/// Keeps a rectangle at the size that its content asks for, whatever size it is given: `fit: {height: true}`. With
/// `within`, it shrinks as far as the content allows to stay that far inside its parent.
class ContentFitter : public LayoutComponent, public ILayoutFitter {
public:
    void SetFits(Dimension dimension, bool fits) {
        SetAndLayOut(dimension == Dimension::Horizontal ? _width : _height, fits);
    }

    bool Fit(Dimension dimension) override;

private:
    bool _width = false;
    bool _height = false;
    std::optional<Insets> _within;

    VRK_COMPONENT(ContentFitter, LayoutComponent, _width, _height, _within)
};

enum class AspectMode {
    HeightFromWidth, ///< The only one that works in a layout group.
    WidthFromHeight,
    FitInParent,
    CoverParent,
};
VRK_ENUM(AspectMode, HeightFromWidth, WidthFromHeight, FitInParent, CoverParent)

/// Keeps a rectangle's width over its height at a ratio: `aspect: {ratio: 1.5}`.
class AspectFitter : public LayoutComponent, public ILayoutFitter, public ILayoutElement {
public:
    float Ratio() const { return _ratio; }
    void SetRatio(float ratio) { SetAndLayOut(_ratio, ratio); }
    void SetMode(AspectMode mode) { SetAndLayOut(_mode, mode); }

    bool Fit(Dimension dimension) override;
    std::optional<LayoutSize> Measure(Dimension dimension) override;

private:
    void OnSizeChanged() override;
    Vector2 FittedSize() const;

    float _ratio = 1;
    AspectMode _mode = AspectMode::HeightFromWidth;

    VRK_COMPONENT(AspectFitter, LayoutComponent, _ratio, _mode)
};

} // namespace VRK
