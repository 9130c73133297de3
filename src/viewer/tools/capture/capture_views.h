/*
 * Declares the controls that both previews share, and gives each the one that displays its
 * capture.
 */
#pragma once

#include "platform/di/factory.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/image.h"
#include "viewer/fwd.h"

/// The previews from which a screenshot or a recording is saved, uploaded or thrown away.
namespace VRK::Views {

// CaptureMediator works through this base alone, so it runs both previews alike.
class CaptureView : public Component {
public:
    // Receives the keyboard focus when the preview opens, and is named again to release it on
    // closing.
    Ref<CanvasGroup> canvasGroup;
    Ref<Button> closeButton;
    Ref<Button> saveButton;
    Ref<Button> sendButton;

    VRK_FIELDS(CaptureView, Component, canvasGroup, closeButton, saveButton, sendButton)
};

class ScreenshotView final : public CaptureView {
public:
    using Factory = ViewFactory<ScreenshotView>;

    // Its texture is the capture itself: saving and uploading both encode the picture from here,
    // and closing clears it.
    Ref<Image> shotImage;

    VRK_COMPONENT(ScreenshotView, CaptureView, shotImage)
};

class VideoView final : public CaptureView {
public:
    using Factory = ViewFactory<VideoView>;

    Ref<VideoPlayerBase> videoPlayer;

    VRK_COMPONENT(VideoView, CaptureView, videoPlayer)
};

} // namespace VRK::Views
