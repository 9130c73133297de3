#pragma once

#include "platform/serial/record.h"
#include "platform/ui/layout/layout_group.h"

/// Small components through which a template's events change its layout.
namespace VRK::Views {

/// Grows with its content up to `maxWidth` and `maxHeight`, as every layout element can.
class LayoutMaxSize final : public LayoutElement {
    VRK_COMPONENT(LayoutMaxSize, LayoutElement)
};

class PaddingLayoutGroup final : public Component {
public:
    void SetLeftPadding(int padding) { Set(&Insets::left, padding); }
    void SetRightPadding(int padding) { Set(&Insets::right, padding); }
    void SetBottomPadding(int padding) { Set(&Insets::bottom, padding); }
    void SetTopPadding(int padding) { Set(&Insets::top, padding); }

private:
    void Set(float Insets::*side, int padding) const;

    Ref<LayoutGroup> _layoutGroup;

    VRK_COMPONENT(PaddingLayoutGroup, Component, _layoutGroup, SetLeftPadding, SetRightPadding, SetBottomPadding,
                  SetTopPadding)
};

struct RectAnchor {
    float minX = 0;
    float minY = 0;
    float maxX = 0;
    float maxY = 0;
    VRK_RECORD(RectAnchor, (), minX, minY, maxX, maxY)
};

class RectTransformAnchors final : public UiComponent {
public:
    /// Does nothing for a preset that it does not have.
    void SetAnchorFromPresets(int index);
    void SetAnchorMinX(float x) { GetRect().SetAnchorMin({x, GetRect().AnchorMin().y}); }
    void SetAnchorMinY(float y) { GetRect().SetAnchorMin({GetRect().AnchorMin().x, y}); }
    void SetAnchorMaxX(float x) { GetRect().SetAnchorMax({x, GetRect().AnchorMax().y}); }
    void SetAnchorMaxY(float y) { GetRect().SetAnchorMax({GetRect().AnchorMax().x, y}); }

private:
    std::vector<RectAnchor> _anchors;

    VRK_COMPONENT(RectTransformAnchors, UiComponent, _anchors, SetAnchorFromPresets, SetAnchorMinX, SetAnchorMinY,
                  SetAnchorMaxX, SetAnchorMaxY)
};

/// Lays its object out as soon as it is shown, for code that measures it in the same frame.
class OnEnableRebuildLayout final : public UiComponent {
public:
    void RebuildLayout() { GetRect().LayOutNow(); }
    void DelayRebuildLayout();

private:
    void OnEnabled() override { RebuildLayout(); }

    VRK_COMPONENT(OnEnableRebuildLayout, UiComponent, RebuildLayout, DelayRebuildLayout)
};

} // namespace VRK::Views
