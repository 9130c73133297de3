#pragma once

#include "core/screens/view_base.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/label.h"
#include "viewer/tools/video/video_player_base.h"

namespace VRK::Modules::UserContentViewer {

/// A title, and below it one of: a download's progress, a picture, a video, or the reason why there is none.
class UserContentView final : public Views::ViewBase {
public:
    void SetTitle(const std::string& title) const { _panelTitleText->SetText(title); }
    void ShowProgress(int percent) const;
    void ShowPicture(Picture picture) const;
    void ShowVideo(const Path& file) const;
    void ShowFailure(const std::string& message) const;

    Views::VideoPlayerBase& GetVideoView() const { return *_videoPlayer; }

private:
    void ShowOnly(const SceneObject& panel) const;

    Ref<Label> _panelTitleText;
    Ref<Label> _progressText;
    Ref<Image> _imageView;
    Ref<Views::VideoPlayerBase> _videoPlayer;
    Ref<Label> _failureText;

    VRK_COMPONENT(UserContentView, ViewBase, _panelTitleText, _progressText, _imageView, _videoPlayer, _failureText)
};

} // namespace VRK::Modules::UserContentViewer
