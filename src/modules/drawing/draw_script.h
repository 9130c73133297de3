#pragma once

#include "modules/framework/core/event_action.h"
#include "platform/scene/component.h"
#include "platform/ui/events/handlers.h"
#include "platform/ui/fwd.h"
#include "platform/ui/graphics/image.h"

/// A drawing board of the interface: brush strokes stamped from copies of a round brush, and text fields, each kept as
/// one stroke of an undo history.
namespace VRK::DrawingTool {

class DrawScript final : public Component, public IHoverHandler {
public:
    static constexpr float DefaultSpacing = 0.25f;

    /// The board that was made last.
    static Ref<DrawScript> Instance();

    void SetBrushSize(int size);
    void SetBrushColor(Color color);
    void UseBrushTool();
    void UseTextTool();
    bool IsUseTextTool() const { return _isTextTool; }
    int BrushSize() const { return brushSize; }
    Color BrushColor() const { return brushColor; }
    /// Takes the last stroke away; nothing when there is none.
    void Undo();
    const std::vector<Ref<SceneObject>>& History() const { return drawHistory; }
    /// Whether a stroke or a text field is being made.
    bool IsDrawing() const { return _isDrawing; }

    /// The pointer over the board, in the board's space.
    std::optional<Vector2> GetMousePosition() const;
    /// Whether the pointer is on the board itself, with nothing in front of it.
    bool IsDrawingBoard() const;
    /// The positions at which a segment from `from` to `to` is stamped, `step` apart; none while it is shorter.
    static std::vector<Vector2> SegmentStamps(Vector2 from, Vector2 to, float step);

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

    Module::Core::EventAction<> EventStartDrawing;
    Module::Core::EventAction<> EventStopDrawing;

    // Set in the scene.
    Ref<SceneObject> DrawingBoard;
    /// The template of a text field, by name.
    std::string TextInputField = "DrawingTextField";
    Color brushColor = Color::Black;
    int brushSize = 16;
    float spacing = DefaultSpacing;

private:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;

    Ref<SceneObject> NewUIObject(const std::string& name, const Ref<SceneObject>& parent) const;
    Ref<SceneObject> NewStroke(const std::string& prefix);
    void Stamp(Vector2 position) const;
    void FillSegment(Vector2 to);
    void TextStep();
    void EndText(bool keepText);
    void StartDrawing();
    void StopDrawing();
    void PlaceCursor() const;

    Ref<SceneObject> brushHolder;
    Ref<SceneObject> historyHolder;
    /// The cursor; every stamp is a copy of it.
    Ref<Image> brush;
    Ref<SceneObject> textMark;
    Ref<SceneObject> dotField;
    std::vector<Ref<SceneObject>> drawHistory;
    Ref<InputField> _drawnInputField;
    Vector2 previousMousePosition;
    bool canDraw = false;
    bool drawingInProgress = false;
    bool _isDrawing = false;
    bool _isTextTool = false;

    VRK_COMPONENT(DrawScript, Component, DrawingBoard, TextInputField, brushColor, brushSize, spacing, Undo)
};

/// A button that hands the board its own colour or height, or takes the last stroke away.
class ChangeBrushSettings final : public Component {
public:
    void ChangeBrushColor();
    void ChangeBrushSize();
    void Undo();

private:
    void OnStart() override;

    Ref<Image> myImage;

    VRK_COMPONENT(ChangeBrushSettings, Component, ChangeBrushColor, ChangeBrushSize, Undo)
};

} // namespace VRK::DrawingTool
