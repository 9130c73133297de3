#pragma once

#include "platform/render/camera.h"
#include "platform/ui/graphics/image.h"
#include "ui/fwd.h"

namespace VRK::Views {

/// What lies behind the model of a view: the stage, an asset's picture over that, or a colour that the user picks. It
/// sits on the view's camera.
class Backdrop : public Component {
public:
    /// Null for none. The first one fades in.
    void SetPicture(std::shared_ptr<Texture> picture);
    const std::shared_ptr<Texture>& GetPicture() const { return _image->GetTexture(); }

    /// While the picker is active, its colour takes the place of the stage and the picture.
    void Follow(HsvColorPicker& picker);

private:
    void Refresh() const;

    Ref<Image> _image;
    std::optional<Color> _color;

    VRK_COMPONENT(Backdrop, Component, _image)
};

} // namespace VRK::Views
