#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/render/camera.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/rect_transform.h"

namespace VRK::Views {

/// The lens shift that puts the middle of a camera's picture in the middle of the largest part of its viewport beside a
/// panel of the screen. The field is kept: what the camera looks at stands clear of the panel at its own size, and
/// nothing near the edges is stretched. None where the panel covers nothing of the viewport, or all of it.
std::optional<Vector2> ClearViewBeside(const Camera& camera, RectTransform& panel);
/// The same, where other panels may stand over the viewport beside it too: where the middle beside the panel lies under
/// one of them, the middle of the largest part of the viewport that none of them covers.
std::optional<Vector2> ClearViewBeside(const Camera& camera, RectTransform& panel,
                                       const std::vector<Ref<RectTransform>>& others);

/// Keeps what a camera looks at clear of the panel that a toggle opens over it: while the panel is open, the middle of
/// the picture stands in the middle of the largest part of the viewport beside it (`ClearViewBeside`), found again
/// whenever the screen changes its size or is turned. Closing the panel puts it back. The picture still fills the
/// viewport, its background too. A follower, a card that stands under the middle of a camera whose viewport is the
/// whole screen, moves across with the picture, so that the panel does not cover it either.
class ClearOfPanel : public Owner {
public:
    /// The panel that is open now; none while it is closed.
    using OpenPanel = std::function<Ref<RectTransform>()>;

    ClearOfPanel(Ref<Camera> camera, Ref<Toggle> opener, Ref<RectTransform> follower = nullptr);
    /// For a panel that opens by other means than a toggle, which calls `Follow` whenever it opens or closes.
    ClearOfPanel(Ref<Camera> camera, OpenPanel openPanel, Ref<RectTransform> follower = nullptr);
    /// Also clear of those of `others` that are shown beside the open panel.
    ClearOfPanel(Ref<Camera> camera, OpenPanel openPanel, std::vector<Ref<RectTransform>> others);
    /// The box in the world of what the camera looks at; none while there is nothing.
    using Seen = std::function<std::optional<Bounds>()>;
    /// Keeps what is seen whole in the room that the panel and `others` leave: where the shift alone would leave some
    /// of it under them, the field widens as much as it must, and narrows back when the panel closes.
    void FitSeen(std::vector<Ref<RectTransform>> others, Seen seen);

    /// Puts the middle of the picture beside the panel that is open now, or back in the middle.
    void Follow();

private:
    void Fit(const Ref<RectTransform>& panel);

    const Ref<Camera> _camera;
    const OpenPanel _openPanel;
    const Ref<RectTransform> _follower;
    std::vector<Ref<RectTransform>> _others;
    std::vector<Ref<RectTransform>> _bars;
    Seen _seen;
    /// The camera's own field, while it is widened.
    std::optional<float> _field;
    /// The screen has a new size, and the shift is found again once the canvases have been fitted to it.
    bool _isResized = false;
};

/// Keeps what a camera looks at clear of whichever of several panels is shown, for a screen whose panels open by more
/// than one control and close one another: once the canvases are laid out each frame, the middle of the picture stands
/// beside the first panel that is active, not faded out and over some of it (`ClearViewBeside`), and in the middle when
/// none is. A panel that leaves less than a quarter of the viewport beside it, as a list across an upright phone does,
/// lies over the picture instead: what stood beside it would be too small to see.
class ClearOfShownPanels : public Owner {
public:
    ClearOfShownPanels(Ref<Camera> camera, std::vector<Ref<RectTransform>> panels);

private:
    void Follow();

    const Ref<Camera> _camera;
    const std::vector<Ref<RectTransform>> _panels;
};

} // namespace VRK::Views
