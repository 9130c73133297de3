/*
 * Lets the user pick a colour by pressing or dragging on a hue strip and on a square that blends
 * black, white and the chosen hue. The state is _hsv: drags and resets write it and then call
 * Apply, which redraws the square, places both knobs, computes the colour and reports a change.
 * InitUiComponents must have found both images before Apply can run.
 */
#include "ui/widgets/hsv_color_picker.h"

#include "core/constants/scene_constants.h"
#include "core/util/find_component_extension.h"
#include "platform/render/texture.h"
#include "platform/scene/component_type.h"
#include "platform/ui/events/triggers.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(HsvColorPicker);

namespace {

/// From the bottom of the strip to its top.
constexpr Color Hues[] = {{1, 0, 0}, {1, 0.922f, 0.016f}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
constexpr int HueSpans = std::size(Hues) - 1;

// Seven colours make six equal spans. A share of 0.25 gives 1.5, so span 1, halfway from yellow to
// green. The clamp keeps a share of 1 in the last span, fully at its end colour, instead of
// reading past the table.
Color HueAt(float share) {
    const int span = Clamp(static_cast<int>(share * HueSpans), 0, HueSpans - 1);
    return Lerp(Hues[span], Hues[span + 1], share * HueSpans - static_cast<float>(span));
}

/// Shows a few pixels from the middle of the first to that of the last, so that filtering blends them into gradients.
void ShowBlended(Image& image, Vector2Int size, std::span<const Color> pixels) {
    Picture picture(size);
    for (int i = 0; i < std::ssize(pixels); ++i) picture.Set(i % size.x, i / size.x, pixels[i]);
    // An image that already has a texture only gets new pixels, which suits the square, redrawn at
    // every Apply.
    if (image.GetTexture()) return image.GetTexture()->SetPicture(std::move(picture));

    // Insetting by half a pixel puts the image's edges on pixel centres: a 2 by 2 picture is shown
    // from 0.25 to 0.75, so its corners have the pure colours.
    const Vector2 halfPixel = 0.5f / Vector2(size);
    image.SetTexture(std::make_shared<Texture>(std::move(picture)));
    image.SetUvRect(Rect::FromCorners(halfPixel, 1.0f - halfPixel));
}

/// Where the pointer is on an image, in 0..1 from its bottom left.
Vector2 ShareAt(const Image& image, const PointerEvent& event) {
    const Rect area = image.GetRect().LocalRect();
    // A position that cannot be mapped counts as the bottom left corner, and the clamp holds a
    // drag that has left the image at its edge.
    const Vector2 point = image.GetRect().ScreenToLocal(event.position).value_or(area.Min());
    return glm::clamp((point - area.Min()) / area.Size(), 0.0f, 1.0f);
}

void PlaceKnob(const Image& image, Vector2 share) {
    image.Object().Get<RectTransform>("Knob")->SetAnchors(share, share);
}

} // namespace

void HsvColorPicker::InitUiComponents() {
    if (IsInitialized()) return;
    const auto findSurface = [this](std::string_view name, auto onPointer) {
        const Ref<SceneObject> surface = FindComponentExtension::GetChildrenByName(Object(), name);
        // A press sets the colour just as a drag does, so a click without movement is enough; only
        // the press fires Grabbed.
        surface->Add<PointerTrigger>()->Pressed.Add(this, [this, onPointer](const PointerEvent& event) {
            Grabbed.Fire();
            (this->*onPointer)(event);
        });
        surface->Add<DragTrigger>()->Dragged.Add(this, onPointer);
        return surface->Get<Image>();
    };
    _square = findSurface("SaturationValue", &HsvColorPicker::DragSaturation);
    _strip = findSurface("Hue", &HsvColorPicker::DragHue);
    ShowBlended(*_strip, {1, std::size(Hues)}, Hues);

    if (!_camera) {
        const bool isInViewer = Object().GetScene().Name() == SceneNameConstants::Module3DModel;
        _camera = isInViewer ? FindComponentExtension::GetInSceneOnLayer<Camera>(Object(), Layers::UI) : Camera::Main();
    }
    // This comes last because ResetColor returns early until _square is set, and Apply draws on
    // both images.
    ResetColor(AwakeColor);
}

void HsvColorPicker::ResetColor(Color color) {
    if (!IsInitialized()) return;
    _hsv = color.ToHsv();
    Apply();
}

void HsvColorPicker::SubscribeOnListeners() {
    ActivatedToggle()->ValueChanged.Add(this, &HsvColorPicker::OnActivated);
}

void HsvColorPicker::UnsubscribeFromListeners() {
    ActivatedToggle()->ValueChanged.RemoveAllOf(this);
}

void HsvColorPicker::OnActivated(bool isOn) {
    ActivationChanged.Fire(isOn);
    if (isOn) return OnValueChanged.Fire(_color);
    if (_camera) _camera->SetBackgroundColor(OffColor);
    // Apply reports only while the toggle is on, so this takes the picker back to white without
    // firing OnValueChanged.
    ResetColorToDefault();
}

void HsvColorPicker::DragHue(const PointerEvent& event) {
    if (event.button != PointerButton::Left) return;
    _hsv.x = ShareAt(*_strip, event).y;
    Apply();
}

void HsvColorPicker::DragSaturation(const PointerEvent& event) {
    if (event.button != PointerButton::Left) return;
    // The horizontal share is the saturation and the vertical one the value; the hue stays as it
    // was.
    _hsv = {_hsv.x, ShareAt(*_square, event)};
    Apply();
}

void HsvColorPicker::Apply() {
    const Color hue = HueAt(_hsv.x);
    ShowBlended(*_square, {2, 2}, std::array{Color::Black, Color::Black, Color::White, hue});
    PlaceKnob(*_square, {_hsv.y, _hsv.z});
    PlaceKnob(*_strip, {0.5f, _hsv.x});

    // This is the same blend as the square shows: red at saturation 0.5 and value 0.5 becomes (1,
    // 0.5, 0.5), then (0.5, 0.25, 0.25).
    const Color color = Lerp(Color::Black, Lerp(Color::White, hue, _hsv.y), _hsv.z);
    // The colour is stored even while the toggle is off, so OnActivated can report the latest one
    // when it is switched on.
    if (std::exchange(_color, color) != color && ActivatedToggle()->IsOn()) OnValueChanged.Fire(color);
}

} // namespace VRK::Views
