#pragma once

#include "platform/input/collider_pointer.h"
#include "platform/render/renderer.h"
#include "platform/scene/routine.h"
#include "platform/ui/controls/toggle.h"

namespace VRK {

/// Adds a highlight of the "Highlight/XRay" shader to the renderer's own materials, and returns it. Where the part's
/// own shaders can lay the colour on, the highlight draws nothing over the part, and `tinted` gets those materials too:
/// whoever sets the highlight's "_HighlightColor" sets it on all of `tinted`, which the highlight ends.
std::shared_ptr<Material> AddHighlightMaterial(Renderer& renderer, Materials& tinted);

/// A labelled part of a model. It takes on its label's colour while it is pointed at or its row in the label list is
/// on, can show through what covers it, and switches that row when it is clicked.
class ObjectHighlighter : public Component, public IColliderPointerHandler {
public:
    /// The row of any part has been switched on or off.
    static Event<bool, Ref<ObjectHighlighter>>& SelectModelPart();
    /// Asks for a part's name to be spoken. It is the event of clicked texts, which are spoken the same way.
    static Event<std::string, Ref<SceneObject>>& ttsAction();

    /// Gives the part its overlay, which starts clear. A part without a renderer gets none.
    void SetColor(Color color);
    /// The part follows every row that it was given, and a click switches the last.
    void SetToggle(const Ref<Toggle>& toggle);
    const Ref<Toggle>& GetMyToggle() const { return _toggle; }
    void ClickToggle();

    /// Fades the overlay in or out.
    void SetHighlightColor(bool isHighlighted);
    /// These two act at once. A copy of a part does not know its materials, and must be told to find them.
    void OnHighlightMaterial();
    void OffHighlightMaterial(bool findMaterials);

    /// Shows the part through what lies in front of it.
    void SetOutline(bool isActive);
    bool OutlineIsEnabled() const;

    /// Underlines the part's 3D label.
    void HighlightLabel(bool value) const;
    /// Has the text of its row spoken.
    void TTS() const;

    /// The asset whose model it belongs to.
    int ID = 0;
    /// While false, it ignores the pointer.
    bool interactable = true;

private:
    /// A press that may yet become a click.
    struct Press {
        Vector2 position;
        /// Only a finger's is timed.
        std::optional<double> time;
    };

    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnMouseDown() override;
    void OnMouseClick() override;
    void OnMouseUp() override;
    void OnLateUpdate() override;

    void OnToggleChanged(bool isOn);
    void SetPointedAt(bool isPointedAt);
    void AddHighlightMaterial(Renderer& renderer);
    void SetOpacity(float opacity);

    float _highlightSpeed = 0.5f;
    Color _color;
    float _opacity = 0;
    Materials _highlightMaterials;
    /// Those, and any of the part's own that show the overlay in their place.
    Materials _tintedMaterials;
    Ref<Toggle> _toggle;

    bool _isPointedAt = false;
    std::optional<Press> _press;
    /// Where a finger left the pointer. Nothing is hovered until a mouse moves it from there.
    std::optional<Vector2> _lastTouch;
    RoutineHandle _waitTTS;

    VRK_COMPONENT(ObjectHighlighter, Component, ID, interactable, _highlightSpeed, _color)
};

} // namespace VRK
