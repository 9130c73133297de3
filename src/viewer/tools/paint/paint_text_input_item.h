#pragma once

#include "platform/ui/events/triggers.h"
#include "platform/ui/text/input_field.h"

namespace VRK::Views {

/// A text on a paint canvas. While it is the chosen one, handles for moving and deleting it show above it. One that is
/// left empty goes away.
class PaintTextInputItem final : public Component {
public:
    /// Whether it faces its camera well enough to be edited.
    bool IsVisible() const;
    bool IsSelected() const { return _topPanel->IsActiveSelf(); }
    void SetTextColor(Color color) const;
    void SetInteractable(bool isInteractable);
    void BeginEditing() const { _inputField->Focus(); }

private:
    void OnCreated() override;
    void OnSelectionChanged(const Ref<SceneObject>& selected);
    void Move(const PointerEvent& event) const;
    void Deselect();

    Ref<InputField> _inputField;
    Ref<SceneObject> _topPanel;

    VRK_COMPONENT(PaintTextInputItem, Component, _inputField, _topPanel)
};

} // namespace VRK::Views
