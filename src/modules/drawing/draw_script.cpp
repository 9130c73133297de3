/*
 * Turns the left mouse button into strokes on a board: a press opens a new stroke object in the
 * history, held movement fills it with copies of the cursor image, and a release ends it. In text
 * mode a press instead opens a copy of an input field, and the next press closes it, leaving a
 * label if anything was typed. `OnUpdate` drives both paths, and undo removes whole stroke objects
 * from the end of the list they share. Events at the start and stop let listeners react, and the
 * settings buttons reach the board through `Instance`.
 */
#include "modules/drawing/draw_script.h"

#include "modules/framework/utilities/utilities.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/icon.h"
#include "platform/ui/text/input_field.h"
#include "platform/ui/text/label.h"

namespace VRK::DrawingTool {

VRK_REGISTER_COMPONENT(DrawScript, "DrawingTool.DrawScript");
VRK_REGISTER_COMPONENT(ChangeBrushSettings, "DrawingTool.ChangeBrushSettings");

namespace {

struct LastBoard {
    Ref<DrawScript> board;
};

/// Placed by its centre at a point of its parent's space, whatever the parent's rectangle.
void PlaceAt(SceneObject& object, Vector2 point) {
    // Anchoring to the parent's pivot makes the anchored position count from the origin of the
    // parent's local space, which is where `ScreenToLocal` points are measured from. Without a
    // parent rectangle the centre is used.
    const auto rect = object.GetOrAdd<RectTransform>();
    const auto parent = object.Parent() ? object.Parent()->Find<RectTransform>() : nullptr;
    const Vector2 pivot = parent ? parent->Pivot() : Vector2(0.5f);
    rect->SetAnchors(pivot, pivot);
    rect->SetPivot(Vector2(0.5f));
    rect->SetAnchoredPosition(point);
}

} // namespace

Ref<DrawScript> DrawScript::Instance() {
    return Service<LastBoard>().board;
}

void DrawScript::OnCreated() {
    // A later board replaces an earlier one here, so the buttons then act on the newer board.
    Service<LastBoard>().board = Ref<DrawScript>(this);
}

void DrawScript::OnStart() {
    if (!DrawingBoard) DrawingBoard = Ref<SceneObject>(&Object());
    // A turned screen lays the board out anew, and the pointer's last place on the old screen lies elsewhere on it: a
    // stroke ends there as if the finger had been lifted, and what is drawn after it is a stroke of its own.
    Service<Screen>().Resized.Add(this, [this](Vector2Int) {
        // Once `_isDrawing` is false, a button that is still held draws nothing until it is
        // pressed again. An open text field is left alone.
        if (_isDrawing && !_isTextTool) StopDrawing();
    });
    if (!historyHolder) historyHolder = NewUIObject("DrawHistory", DrawingBoard);
    if (!brushHolder) brushHolder = NewUIObject("BrushHolder", DrawingBoard);

    // The cursor: a round brush, with a mark while the text tool is on. Neither stands in the pointer's way.
    const Ref<SceneObject> cursor = NewUIObject("Brush", brushHolder);
    cursor->GetOrAdd<RectTransform>();
    brush = cursor->Add<Image>();
    brush->SetTakesPointer(false);
    textMark = NewUIObject("TextMark", cursor);
    const auto icon = textMark->Add<Icon>();
    icon->SetName("text_fields");
    icon->SetTakesPointer(false);
    textMark->SetActive(false);
    cursor->SetActive(false);
    // The setters are given the fields' own values to bring the image and icon just made into line
    // with them, so they must come after both exist.
    SetBrushSize(brushSize);
    SetBrushColor(brushColor);
    if (!Module::Core::Utilities::Resources::GetSceneObject(TextInputField))
        Log::Error("The drawing board has no text field \"{}\"", TextInputField);
    UseBrushTool();
}

Ref<SceneObject> DrawScript::NewUIObject(const std::string& name, const Ref<SceneObject>& parent) const {
    const Ref<SceneObject> made = SceneObject::Create(name, parent ? parent : DrawingBoard);
    made->GetOrAdd<RectTransform>();
    made->SetLocalScale(Vector3{1});
    return made;
}

void DrawScript::SetBrushSize(int size) {
    // Stored before the check, so a size set before `OnStart` is applied once the cursor exists.
    // The radius of half the size makes the square image round: size 16 gives 16 by 16 with radius
    // 8.
    brushSize = size;
    if (!brush) return;
    brush->Object().Find<RectTransform>()->SetSize(Vector2(static_cast<float>(size)));
    brush->SetRadius(static_cast<float>(size) / 2);
    if (const auto icon = textMark ? textMark->Find<Icon>() : nullptr) icon->SetSize(static_cast<float>(size));
}

void DrawScript::SetBrushColor(Color color) {
    brushColor = color;
    if (brush) brush->SetColor(color);
    if (const auto icon = textMark ? textMark->Find<Icon>() : nullptr) icon->SetColor(color);
}

void DrawScript::UseBrushTool() {
    _isTextTool = false;
    // Text mode clears only the image's colour and leaves `brushColor` alone, so the brush can be
    // restored from it. Stamps copy this image and would otherwise be invisible.
    if (brush) brush->SetColor(brushColor);
    if (textMark) textMark->SetActive(false);
}

void DrawScript::UseTextTool() {
    _isTextTool = true;
    // The text cursor is the mark alone.
    if (brush) brush->SetColor(Color::Clear);
    if (textMark) textMark->SetActive(true);
}

void DrawScript::Undo() {
    if (drawHistory.empty()) return;
    // An entry whose object is already gone is still taken off the list.
    if (const Ref<SceneObject> last = drawHistory.back()) last->Destroy();
    drawHistory.pop_back();
}

std::optional<Vector2> DrawScript::GetMousePosition() const {
    const auto rect = DrawingBoard ? DrawingBoard->Find<RectTransform>() : nullptr;
    if (!rect) return std::nullopt;
    return rect->ScreenToLocal(Service<Input>().MousePosition());
}

bool DrawScript::IsDrawingBoard() const {
    const Input& input = Service<Input>();
    // Anything in front of the board is hit first and makes this false. The cursor follows the
    // pointer, so it must not take pointer hits, or no stroke could begin.
    return input.HasPointer() && DrawingBoard && Service<EventSystem>().HitTest(input.MousePosition()) == DrawingBoard;
}

void DrawScript::OnPointerEnter(const PointerEvent&) {
    canDraw = true;
}

void DrawScript::OnPointerExit(const PointerEvent&) {
    canDraw = false;
}

void DrawScript::PlaceCursor() const {
    if (!brush) return;
    SceneObject& cursor = brush->Object();
    // During a brush stroke the cursor stays visible even off the board, and while a text field is
    // open it is hidden. Otherwise it shows only over the board.
    const bool isShown = _isDrawing ? !_isTextTool : IsDrawingBoard();
    if (cursor.IsActiveSelf() != isShown) cursor.SetActive(isShown);
    if (const auto position = GetMousePosition()) PlaceAt(cursor, *position);
}

void DrawScript::OnUpdate() {
    PlaceCursor();
    const Input& input = Service<Input>();
    if (_isTextTool) {
        if (input.WasPressed(Key::MouseLeft)) TextStep();
        return;
    }
    // The release is tested before the press, so if both fall in one update no stroke begins. It
    // is not tied to a running stroke: `EventStopDrawing` can fire without a start before it.
    if (input.WasReleased(Key::MouseLeft)) {
        StopDrawing();
    } else if (input.WasPressed(Key::MouseLeft) && IsDrawingBoard()) {
        StartDrawing();
        SetBrushSize(brushSize);
        dotField = NewStroke("drawHist");
        previousMousePosition = GetMousePosition().value_or(Vector2{});
        // Stamped at once, so a click without movement still leaves a dot.
        Stamp(previousMousePosition);
    } else if (input.IsHeld(Key::MouseLeft) && _isDrawing) {
        // The stroke was undone while it was being drawn: the rest goes into a new one.
        if (!dotField) dotField = NewStroke("drawHist ");
        const auto position = GetMousePosition();
        if (position && *position != previousMousePosition && !drawingInProgress) FillSegment(*position);
    }
}

Ref<SceneObject> DrawScript::NewStroke(const std::string& prefix) {
    // The number is the count of strokes so far, so it is used again after an undo; names do not
    // identify a stroke.
    const Ref<SceneObject> stroke = NewUIObject(fmt::format("{}{}", prefix, drawHistory.size()), historyHolder);
    drawHistory.push_back(stroke);
    return stroke;
}

void DrawScript::Stamp(Vector2 position) const {
    if (!brush || !dotField) return;
    // The copy takes the cursor's present size, radius and colour, so later changes of the brush
    // leave finished strokes as they are.
    const Ref<SceneObject> stamp = Instantiate(brush->Object(), dotField);
    stamp->SetName("Stamp");
    if (const auto mark = stamp->FindChild("TextMark")) mark->Destroy();
    stamp->SetLocalScale(Vector3{1});
    PlaceAt(*stamp, position);
    stamp->SetActive(true);
}

std::vector<Vector2> DrawScript::SegmentStamps(Vector2 from, Vector2 to, float step) {
    std::vector<Vector2> stamps;
    const float distance = glm::distance(from, to);
    // This also guards the loop below: a step of 0 would never advance `t`, and a distance of 0
    // would be divided by. The point `from` itself gets no stamp.
    if (step <= 0 || distance < step) return stamps;
    const float increment = step / distance;
    // A running sum in single precision, as the stamps were always placed: 40 units at steps of 4 stamp nine times.
    for (float t = increment; t <= 1; t += increment) stamps.push_back(from + (to - from) * t);
    return stamps;
}

void DrawScript::FillSegment(Vector2 to) {
    drawingInProgress = true;
    // With spacing 0.25 and brush size 16 the step is 4. A move of 10 then stamps at 4 and 8, and
    // the next segment is measured from 10, not from 8.
    const float step = spacing * static_cast<float>(brushSize);
    const auto stamps = SegmentStamps(previousMousePosition, to, step);
    for (const Vector2& each : stamps) Stamp(each);
    // A gap shorter than a step keeps growing until a step fits.
    if (!stamps.empty()) previousMousePosition = to;
    drawingInProgress = false;
}

void DrawScript::StartDrawing() {
    // The flag changes before the event, here and in `StopDrawing`, so a listener that asks
    // `IsDrawing` gets the new state.
    _isDrawing = true;
    EventStartDrawing.Invoke();
}

void DrawScript::StopDrawing() {
    _isDrawing = false;
    EventStopDrawing.Invoke();
}

void DrawScript::TextStep() {
    // With a field open, a press anywhere closes it, even off the board, and does not open
    // another. The next field needs a further press.
    if (_isDrawing) {
        StopDrawing();
        if (_drawnInputField) EndText(!_drawnInputField->Text().empty());
        _drawnInputField = nullptr;
        return;
    }
    if (!IsDrawingBoard()) return;
    const Ref<SceneObject> original = Module::Core::Utilities::Resources::GetSceneObject(TextInputField);
    if (!original) return;
    StartDrawing();
    SetBrushSize(brushSize);
    dotField = NewStroke("drawHist");
    previousMousePosition = GetMousePosition().value_or(Vector2{});
    const Ref<SceneObject> made = Instantiate(*original, dotField);
    made->SetLocalScale(Vector3{1});
    made->SetActive(true);
    if (const auto rect = made->Find<RectTransform>()) {
        const auto board = dotField->Find<RectTransform>();
        rect->SetAnchors(board->Pivot(), board->Pivot());
        // The left edge sits at the pointer, centred in height, so the text runs to the right from
        // where the user clicked.
        rect->SetPivot({0, 0.5f});
        rect->SetAnchoredPosition(previousMousePosition);
    }
    _drawnInputField = made->FindInChildren<InputField>(Inactive::Include);
    if (!_drawnInputField) return;
    if (const auto label = _drawnInputField->TextLabel()) {
        label->SetFontSize(static_cast<float>(brushSize));
        label->SetColor(brushColor);
    }
    _drawnInputField->EditingEnded.Add(this, [this](const std::string& text) {
        // Typed text stays in the field until the next press turns it into a label. An empty field
        // is removed at once, and clearing `_drawnInputField` keeps it from being ended twice.
        if (!text.empty() || !_drawnInputField) return;
        EndText(false);
        _drawnInputField = nullptr;
        StopDrawing();
    });
    Service<EventSystem>().Select(Ref<SceneObject>(&_drawnInputField->Object()));
    _drawnInputField->Focus();
}

void DrawScript::EndText(bool keepText) {
    // The field's parent is taken for the stroke, so the `InputField` must sit on the root of the
    // template.
    const Ref<SceneObject> stroke = _drawnInputField ? _drawnInputField->Object().Parent() : nullptr;
    if (!keepText) {
        if (stroke) {
            // Dropped from the history as well, so that an undo is not spent on an empty text.
            std::erase(drawHistory, stroke);
            stroke->Destroy();
        }
        return;
    }
    // The words stay as a label of the stroke; the field goes.
    if (const auto label = _drawnInputField->TextLabel()) label->Object().SetParent(stroke);
    // Must follow the move of the label, which would otherwise be destroyed along with the field.
    _drawnInputField->Object().Destroy();
}

void ChangeBrushSettings::OnStart() {
    myImage = Object().Find<Image>();
}

void ChangeBrushSettings::ChangeBrushColor() {
    if (const auto board = DrawScript::Instance(); board && myImage) board->SetBrushColor(myImage->GetColor());
}

void ChangeBrushSettings::ChangeBrushSize() {
    const auto rect = Object().Find<RectTransform>();
    // The button's own height is the brush size, with the fraction cut off: 12.7 gives 12.
    if (const auto board = DrawScript::Instance(); board && rect) board->SetBrushSize(static_cast<int>(rect->Size().y));
}

void ChangeBrushSettings::Undo() {
    if (const auto board = DrawScript::Instance()) board->Undo();
}

} // namespace VRK::DrawingTool
