#pragma once

#include "platform/render/camera.h"
#include "platform/tween/tween.h"

namespace VRK {

/// The shares of the screen that views take, from its bottom left.
namespace ViewportRectPresets {
inline constexpr Rect FullScreen{0, 0, 1, 1};
inline constexpr Rect TopLeftZero{0, 1, 0, 0};
inline constexpr Rect TopLeft{0, 0.88f, 0.12f, 0.12f};
inline constexpr Rect LeftOfTwo{0, 0, 0.5f, 1};
inline constexpr Rect RightOfTwo{0.5f, 0, 0.5f, 1};
inline constexpr Rect LeftOfThree{0, 0, 0.3333333f, 1};
inline constexpr Rect MiddleOfThree{0.3333333f, 0, 0.3333333f, 1};
inline constexpr Rect RightOfThree{0.6666666f, 0, 0.3333333f, 1};
} // namespace ViewportRectPresets

/// How long every change of layout takes, in seconds.
inline constexpr float ViewportTweenTime = 0.5f;

/// Kills an earlier one of the same camera, whose completion then never runs.
inline Tween TweenViewport(const Ref<Camera>& camera, const Rect& to) {
    const auto asVector = [](const Rect& rect) { return Vector4(rect.x, rect.y, rect.width, rect.height); };
    return {{*camera, &Camera::SetViewport}, ViewportTweenTime, [=] {
                return [=, from = asVector(camera->Viewport())](float progress) {
                    const Vector4 now = Detail::Blend(from, asVector(to), progress);
                    camera->SetViewport({now.x, now.y, now.z, now.w});
                };
            }};
}

} // namespace VRK
