#pragma once

#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace VRK::DrawingTool {

/// Takes still pictures of what the cameras of the loaded scenes show, with or without the interface cameras, and
/// keeps one of them for later: the drawing tool's background. The main scene holds the one of the application.
class SceneFrameManager final : public Component {
public:
    /// Every active camera draws into a new screen-sized target, in the order the rendering lists them, over what the
    /// ones before it drew, and the interface's screens over them all unless `ignoreUi`. `isRendered` tells whether any
    /// camera did.
    std::shared_ptr<RenderTexture> GetFrame(bool& isRendered, bool ignoreUi) const;
    /// Keeps a new frame in place of the last one; whether any camera drew it.
    bool CreateFrameToCache(bool ignoreUi);
    const std::shared_ptr<RenderTexture>& GetFrameOfRenderTextureFromCache() const { return _frameRenderTexture; }
    std::shared_ptr<Texture> GetFrameOfTexture2dFromCache() const;
    std::shared_ptr<RenderTexture> GetFrameOfRenderTexture(bool ignoreUi) const;
    std::shared_ptr<Texture> GetFrameOfTexture2d(bool ignoreUi) const;
    static std::shared_ptr<Texture> ConvertToTexture2D(const std::shared_ptr<RenderTexture>& renderTexture);

private:
    std::shared_ptr<RenderTexture> _frameRenderTexture;

    VRK_COMPONENT(SceneFrameManager, Component)
};

} // namespace VRK::DrawingTool
