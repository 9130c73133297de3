#include "modules/drawing/scene_frame_manager.h"

#include "platform/render/camera.h"
#include "platform/render/rendering.h"
#include "platform/render/screen.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"

namespace VRK::DrawingTool {

VRK_REGISTER_COMPONENT(SceneFrameManager, "DrawingTool.SceneFrameManager");

std::shared_ptr<RenderTexture> SceneFrameManager::GetFrame(bool& isRendered, bool ignoreUi) const {
    isRendered = false;
    const auto frame = std::make_shared<RenderTexture>(Service<Screen>().Size());
    for (const Ref<Camera>& camera : Service<Rendering>().Cameras()) {
        const SceneObject& object = camera->Object();
        if (!object.IsActiveInTree() || (ignoreUi && object.Layer() == Layers::UI)) continue;
        // A still picture is drawn in full, also of a camera that is on its way somewhere.
        const bool isMoving = camera->IsMoving();
        camera->SetMoving(false);
        camera->RenderInto(frame);
        camera->SetMoving(isMoving);
        isRendered = true;
    }
    // The screens of the interface are drawn over every camera, by none of them.
    if (!ignoreUi && Service<Screen>().CanDraw())
        Service<Screen>().DrawInto(frame, Service<Rendering>().OverlayOf(frame->Size()));
    return frame;
}

bool SceneFrameManager::CreateFrameToCache(bool ignoreUi) {
    bool isRendered = false;
    _frameRenderTexture = GetFrame(isRendered, ignoreUi);
    return isRendered;
}

std::shared_ptr<Texture> SceneFrameManager::GetFrameOfTexture2dFromCache() const {
    return _frameRenderTexture ? ConvertToTexture2D(_frameRenderTexture) : nullptr;
}

std::shared_ptr<RenderTexture> SceneFrameManager::GetFrameOfRenderTexture(bool ignoreUi) const {
    bool isRendered = false;
    return GetFrame(isRendered, ignoreUi);
}

std::shared_ptr<Texture> SceneFrameManager::GetFrameOfTexture2d(bool ignoreUi) const {
    return ConvertToTexture2D(GetFrameOfRenderTexture(ignoreUi));
}

std::shared_ptr<Texture> SceneFrameManager::ConvertToTexture2D(const std::shared_ptr<RenderTexture>& renderTexture) {
    Picture picture = Service<Screen>().ReadPicture(renderTexture);
    // A frame is a picture of colours only: what the cameras left clear or see-through is not so in the picture.
    if (picture.Format() == PixelFormat::Rgba) {
        const auto pixels = picture.Pixels();
        for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
    }
    return std::make_shared<Texture>(std::move(picture));
}

} // namespace VRK::DrawingTool
