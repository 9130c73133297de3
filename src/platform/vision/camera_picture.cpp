/*
 * Makes the texture, fit and color for an image's first picture, and afterwards only replaces the
 * texture's contents.
 */
#include "platform/vision/camera_picture.h"

namespace VRK {

void ShowCameraPicture(Image& image, const Picture& picture) {
    if (image.GetTexture()) {
        image.GetTexture()->SetPicture(picture);
        return;
    }
    image.SetTexture(std::make_shared<Texture>(picture));
    image.SetFit(PictureFit::Cover);
    image.SetColor(Color::White);
}

} // namespace VRK
