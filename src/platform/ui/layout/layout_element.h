#pragma once

#include "platform/ui/ui_component.h"

namespace VRK {

/// A component whose content has a natural size. It calls `MarkLayoutDirty` on its rectangle when that changes.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    /// Widths are settled first, so a height may depend on the rectangle's width. None for no opinion.
    virtual std::optional<LayoutSize> Measure(Dimension dimension) = 0;
};

/// A component that sizes its own rectangle, before any group on the object places the children.
class ILayoutFitter {
public:
    virtual ~ILayoutFitter() = default;

    /// False when it leaves that dimension alone.
    virtual bool Fit(Dimension dimension) = 0;
};

/// A component that takes part in layout, which is redone when it is switched on or off.
class LayoutComponent : public UiComponent {
protected:
    void OnEnabled() override { GetRect().MarkLayoutDirty(); }
    void OnDisabled() override { GetRect().MarkLayoutDirty(); }

    template <class T>
    void SetAndLayOut(T& field, const std::type_identity_t<T>& value) {
        if (std::exchange(field, value) != value) GetRect().MarkLayoutDirty();
    }

    VRK_FIELDS(LayoutComponent, UiComponent)
};

/// Overrides what its object asks of a layout: `layout: {grow: 1, minWidth: 200}`.
class LayoutElement : public LayoutComponent {
public:
    using Length = std::optional<float>;

    Length MinWidth() const { return _minWidth; }
    Length MinHeight() const { return _minHeight; }
    Length PreferredWidth() const { return _preferredWidth; }
    Length PreferredHeight() const { return _preferredHeight; }
    Length MaxWidth() const { return _maxWidth; }
    Length MaxHeight() const { return _maxHeight; }
    void SetMinWidth(Length width) { SetAndLayOut(_minWidth, width); }
    void SetMinHeight(Length height) { SetAndLayOut(_minHeight, height); }
    void SetPreferredWidth(Length width) { SetAndLayOut(_preferredWidth, width); }
    void SetPreferredHeight(Length height) { SetAndLayOut(_preferredHeight, height); }
    void SetMaxWidth(Length width) { SetAndLayOut(_maxWidth, width); }
    void SetMaxHeight(Length height) { SetAndLayOut(_maxHeight, height); }
    /// Its share of the spare room along a row or column. It is also the first to give room up.
    void SetGrow(float share) { SetAndLayOut(_grow, share); }

    /// An ignored object is placed by its own anchors, as if its parent had no group.
    bool IsIgnored() const { return _ignore; }
    void SetIgnored(bool isIgnored) { SetAndLayOut(_ignore, isIgnored); }

    /// What is asked for in the end, given what the content asks for.
    virtual std::optional<LayoutSize> Override(Dimension dimension, std::optional<LayoutSize> natural) const;

private:
    Length _minWidth;
    Length _minHeight;
    Length _preferredWidth;
    Length _preferredHeight;
    Length _maxWidth;
    Length _maxHeight;
    float _grow = 0;
    bool _ignore = false;

    VRK_COMPONENT(LayoutElement, LayoutComponent, _minWidth, _minHeight, _preferredWidth, _preferredHeight, _maxWidth,
                  _maxHeight, _grow, _ignore, SetPreferredWidth)
};

/// Whether an enabled `LayoutElement` on the object sets it outside its parent's layout group.
bool IsIgnoredByGroup(const SceneObject& object);

} // namespace VRK
