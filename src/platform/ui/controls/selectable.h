#pragma once

#include "platform/ui/events/handlers.h"
#include "platform/ui/graphics/graphic_painter.h"
#include "platform/ui/ui_component.h"

namespace VRK {

/// Where the arrow keys lead from a control.
enum class Navigation {
    Automatic, ///< To its link, or else to the nearest control in that direction.
    Explicit,  ///< To its links only.
    None,      ///< Nowhere; and neither keys nor the pointer select it.
};
VRK_ENUM(Navigation, Automatic, Explicit, None)

/// The base of all controls. Its whole rectangle takes the pointer, and it shows by itself that it is hovered, pressed,
/// disabled or focused, in the shape of the image on its object if there is one.
class Selectable : public UiComponent,
                   public IHoverHandler,
                   public IPressHandler,
                   public ISelectHandler,
                   public IMoveHandler {
public:
    /// Its own switch, and those of all the canvas groups above it.
    bool IsInteractable() const;
    bool IsInteractableSelf() const { return _interactable; }
    /// While it is off the control is faded, with all that lies in it.
    void SetInteractable(bool isInteractable) {
        if (std::exchange(_interactable, isInteractable) != isInteractable) NoteChange();
    }
    /// Interactable, active and enabled: whether it answers the user.
    bool IsUsable() const { return IsActiveAndEnabled() && IsInteractable(); }

    bool IsHovered() const { return _isHovered; }
    bool IsPressed() const { return _isPressed; }
    bool IsSelected() const;
    void Select();

    Navigation GetNavigation() const { return _navigation; }
    void SetNavigation(Navigation navigation) { _navigation = navigation; }
    void SetLink(MoveDirection direction, Ref<Selectable> target) { this->*LinkField(direction) = std::move(target); }
    /// Where that arrow key leads; empty when nowhere.
    Ref<Selectable> FindNeighbor(MoveDirection direction) const;
    /// Off for a control that must not look hovered, pressed or disabled, such as a backdrop.
    void SetShowsState(bool showsState) {
        if (std::exchange(_showsState, showsState) != showsState) NoteChange();
    }

    // For the canvas.
    float Opacity() const;
    /// Over the object's own graphics, and under its children.
    virtual void PaintState(GraphicPainter& painter) const;
    /// Over the children, while it is selected and the keyboard is in use.
    virtual void PaintFocus(GraphicPainter& painter) const;

    void OnPointerEnter(const PointerEvent&) override { _isHovered = true; }
    void OnPointerExit(const PointerEvent&) override { _isHovered = false; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnMove(MoveDirection direction) override;

protected:
    void OnDisabled() override;
    /// What is tinted and ringed.
    virtual Box Shape() const;

    /// Tints a box as the pointer calls for.
    void PaintStateOn(GraphicPainter& painter, const Box& box) const;

    bool _showsState = true;
    Navigation _navigation = Navigation::Automatic;

private:
    static Ref<Selectable> Selectable::*LinkField(MoveDirection direction);

    bool _interactable = true;
    bool _isHovered = false;
    bool _isPressed = false;
    Ref<Selectable> _left;
    Ref<Selectable> _right;
    Ref<Selectable> _up;
    Ref<Selectable> _down;

    VRK_COMPONENT(Selectable, UiComponent, _interactable, _showsState, _navigation, _left, _right, _up, _down,
                  SetInteractable, Select)
};

} // namespace VRK
