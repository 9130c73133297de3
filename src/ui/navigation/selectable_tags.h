#pragma once

#include "platform/scene/wired_event.h"
#include "platform/ui/controls/scroll_view.h"
#include "ui/navigation/control_list.h"

/// Markers on controls, which `KeyboardNavigationMediator` reads. A control without any is in the Tab order as it
/// stands in the tree.
namespace VRK::Views {

class SelectableTag : public Component {
public:
    /// Looks for new controls whenever this one takes the focus.
    bool GenerateLayerOnSelect = false;
    /// Builds the Tab order afresh after this one has been used.
    bool GenerateLayerOnInteraction = false;

    VRK_COMPONENT(SelectableTag, Component, GenerateLayerOnSelect, GenerateLayerOnInteraction)
};

/// `tabRebuild`: the Tab order is built afresh after the control has been used.
class SelectableTagGenerate final : public SelectableTag {
    VRK_COMPONENT(SelectableTagGenerate, SelectableTag)
};

/// `tabKeep`: the Tab order stays as it is after the control has been used.
class SelectableTagGenerateReplace final : public SelectableTag {
    VRK_COMPONENT(SelectableTagGenerateReplace, SelectableTag)
};

/// `tabIgnore`: Tab passes the control by.
class SelectableTagIgnore final : public SelectableTag {
    VRK_COMPONENT(SelectableTagIgnore, SelectableTag)
};

/// Numbers a control, which has no bearing on the order.
class SelectableTagIndex final : public SelectableTag {
public:
    int Index = -1;

    VRK_COMPONENT(SelectableTagIndex, SelectableTag, Index)
};

/// `tabInsert`: the controls that appear when this one is used come right after it, wherever they lie in the tree.
class SelectableTagGenerateInsert final : public SelectableTag {
public:
    /// Whether this control counts as one of them.
    bool IsInsertMySelectable = false;
    /// Whether to raise `OnOutLayerEvent` when Tab leaves them, say to close their panel.
    bool IsInvokeOnOutLayer = false;
    WiredEvent<> OnOutLayerEvent;
    /// Those that appeared at the last use.
    ControlList Layer;

    VRK_COMPONENT(SelectableTagGenerateInsert, SelectableTag, IsInsertMySelectable, IsInvokeOnOutLayer, OnOutLayerEvent)
};

/// `tabLayer`: one use of the control confines Tab to a list, and the next brings the former order back.
class SelectableTagLayer final : public SelectableTag {
public:
    ControlList Layer;

    VRK_COMPONENT(SelectableTagLayer, SelectableTag, Layer)
};

/// `tabSwap`: the focus goes to another control just after this one has been used.
class SelectableTagSwap final : public SelectableTag {
public:
    Ref<Selectable> SwapTo;

    VRK_COMPONENT(SelectableTagSwap, SelectableTag, SwapTo)
};

/// `tabCenter`: the control glides to the middle of its list when Tab reaches it.
class SelectableTagScrollable final : public SelectableTag {
public:
    void ScrollRectToSelection(const RectTransform& rect) const;

private:
    /// Without one, the nearest above the control.
    Ref<ScrollView> _scrollRect;

    VRK_COMPONENT(SelectableTagScrollable, SelectableTag, _scrollRect)
};

} // namespace VRK::Views
