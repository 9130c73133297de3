/*
 * Places a sheet across the camera's view and turns mouse input into strokes or texts on it.
 * `OnUpdate` follows a press from its start outside the UI to its release, and hands the point on
 * the sheet to `PaintTo` or `CreateText`. The sheet's texture exists only once something has been
 * painted, which is what `IsBlank` relies on.
 */
#include "viewer/tools/paint/paint_manager_varnek.h"

#include "platform/input/input.h"
#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/runtime.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/events/event_system.h"

namespace VRK::Views {

namespace {
/// In the canvas's units, which are also the pixels of its texture.
constexpr float SheetHeight = 1080;
// Bounds the sheet's width, and so its texture, to between 270 and 4320.
constexpr float MaxAspect = 4;
} // namespace

VRK_REGISTER_COMPONENT(PaintManagerVarnek);

void PaintManagerVarnek::Place(const Ref<Camera>& camera, float depth) {
    const SceneObject& eye = camera->Object();
    Object().Get<Canvas>()->SetCamera(camera);
    Object().Get<RectTransform>()->SetSize(
        {SheetHeight * Clamp(camera->Aspect(), 1 / MaxAspect, MaxAspect), SheetHeight});
    Object().SetPosition(eye.Position() + eye.Forward() * depth);
    Object().SetRotation(eye.Rotation());
    // Scales the sheet to the view's height at that depth: a view 2.16 high gives 2.16 / 1080 =
    // 0.002.
    Object().SetLocalScale(Vector3(camera->ViewSizeAt(depth).y / SheetHeight));
    for (const auto& object : Object().Subtree()) object->SetLayer(eye.Layer());
}

void PaintManagerVarnek::Clear() const {
    // Dropping the texture, rather than wiping it, makes the sheet count as unpainted; the next
    // stroke creates another.
    _sheet->SetTexture(nullptr);
    _sheet->Object().SetActive(false);
    for (const auto& text : Texts()) text->Object().Destroy();
}

void PaintManagerVarnek::OnUpdate() {
    const Input& input = Service<Input>();
    if (input.WasPressed(Key::MouseLeft)) {
        _isPressed = !Service<EventSystem>().IsPointerOverUi();
        // Keeps a new stroke from being joined to the end of the last one.
        _lastUv.reset();
    }
    if (!_isPressed || _tool == Tool::None) return;

    // Read after the check above, so the frame of the release still gets through: it ends the
    // stroke, or creates the text.
    _isPressed = input.IsHeld(Key::MouseLeft);
    const auto point = Object().Get<RectTransform>()->ScreenToLocal(input.MousePosition());
    if (point && _tool == Tool::Brush) PaintTo(*point);
    if (point && _tool == Tool::Text && !_isPressed) CreateText(*point);
}

void PaintManagerVarnek::PaintTo(Vector2 point) {
    const Rect area = Object().Get<RectTransform>()->LocalRect();
    // On a 1920 by 1080 sheet centred on its origin, the point (480, 0) becomes (0.75, 0.5).
    const Vector2 uv = (point - area.Min()) / area.Size();
    if (uv == _lastUv) return;

    // Made at the first stroke, because even a clear sheet costs a pass over every pixel.
    if (!_sheet->GetTexture()) {
        _sheet->SetTexture(std::make_shared<Texture>(Picture(area.Size(), Color::Clear)));
        _sheet->Object().SetActive(true);
    }
    // The first point of a stroke has no predecessor and is joined to itself.
    PaintStroke(*_sheet->GetTexture(), _brush, _lastUv.value_or(uv), uv);
    _lastUv = uv;
}

void PaintManagerVarnek::CreateText(Vector2 point) const {
    const auto text = Instantiate(*_textInputTemplate, _texts)->Get<PaintTextInputItem>();
    text->Object().SetActive(true);
    text->Object().SetLocalPosition({point, 0});
    text->SetTextColor(_brush.color);
    text->BeginEditing();
}

} // namespace VRK::Views
