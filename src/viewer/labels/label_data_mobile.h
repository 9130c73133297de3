#pragma once

#include "platform/input/collider_pointer.h"
#include "viewer/labels/label_data.h"

namespace VRK::Views {

/// The phone's label: a badge with the part's number. A tap shows that part, and no other, through what covers it.
class LabelDataMobile final : public LabelData, public IColliderPointerHandler {
public:
    /// Raise it once the list has been numbered anew.
    static Event<>& UpdateMobileLabelAction();

    void InitUiComponents() override;
    /// Shows the number that its row now has.
    void UpdateMobileLabel() const;

    /// The text of its row in the label list: "3. Lens".
    Ref<Label> myToggleText;

private:
    void OnMouseDown() override;
    void OnMouseClick() override;
    void ToggleOutline() const;

    std::optional<Vector2> _pressPosition;

    VRK_COMPONENT(LabelDataMobile, LabelData)
};

} // namespace VRK::Views
