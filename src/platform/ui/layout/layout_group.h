#pragma once

#include "platform/ui/layout/layout_element.h"

namespace VRK {

/// Places and sizes the active children that have a rectangle. A group of one's own overrides `Measure` and `Arrange`.
class LayoutGroup : public LayoutComponent, public ILayoutElement {
public:
    const Insets& Padding() const { return _padding; }
    void SetPadding(const Insets& padding) { SetAndLayOut(_padding, padding); }
    /// Where the children go when they do not fill it.
    Anchor Alignment() const { return _align; }
    void SetAlignment(Anchor alignment) { SetAndLayOut(_align, alignment); }

    /// Calls `DrivePlace` on each child. All widths are arranged before any height is measured.
    virtual void Arrange(Dimension dimension) = 0;

protected:
    void OnChildrenChanged() override { GetRect().MarkLayoutDirty(); }

    std::vector<Ref<RectTransform>> Members() const;
    /// The length inside the padding.
    float Room(Dimension dimension) const;
    /// How far from the left or top edge something of that length begins, when it is aligned in the room.
    float StartOf(Dimension dimension, float length) const;

    Insets _padding;
    Anchor _align = Anchor::TopLeft;

    VRK_FIELDS(LayoutGroup, LayoutComponent, _padding, _align)
};

} // namespace VRK
