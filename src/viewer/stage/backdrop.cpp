/*
 * Works out what the camera shows behind the model from two pieces of state, the image's texture
 * and the picked colour. Each change ends in Refresh, where a colour wins; the picture stays
 * stored and returns once the colour is dropped.
 */
#include "viewer/stage/backdrop.h"

#include "platform/scene/component_type.h"
#include "platform/tween/tween.h"
#include "ui/widgets/hsv_color_picker.h"

namespace VRK::Views {

namespace {

constexpr float FadeSeconds = 1;

} // namespace

VRK_REGISTER_COMPONENT(Backdrop, "backdrop");

void Backdrop::SetPicture(std::shared_ptr<Texture> picture) {
    // Has to come before SetTexture, while GetPicture still tells whether there was a picture.
    if (picture && !GetPicture()) {
        _image->SetColor(Color::White.WithAlpha(0));
        TweenColor(_image, Color::White, FadeSeconds);
    }
    _image->SetTexture(std::move(picture));
    Refresh();
}

void Backdrop::Follow(HsvColorPicker& picker) {
    picker.ActivationChanged.Add(this, [this](bool isActive) {
        if (!isActive) _color.reset();
        Refresh();
    });
    picker.OnValueChanged.Add(this, [this](Color color) {
        _color = color;
        Refresh();
    });
}

void Backdrop::Refresh() const {
    _image->Object().SetActive(GetPicture() && !_color);
    const Ref<Camera> camera = Object().Get<Camera>();
    camera->SetClearMode(_color ? ClearMode::Color : ClearMode::Stage);
    if (_color) camera->SetBackgroundColor(*_color);
}

} // namespace VRK::Views
