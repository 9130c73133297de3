#pragma once

#include "platform/media/video_player.h"
#include "platform/ui/controls/slider.h"

namespace VRK::Views {

/// A level slider whose left and right arrow keys take steps of its own.
class SteppingSlider : public Slider {
public:
    void OnMove(MoveDirection direction) final;

protected:
    /// `sign` is 1 or -1.
    virtual void Step(float sign) { SetValue(GetValue() + sign * _step); }

    float _step = 1;

    VRK_COMPONENT(SteppingSlider, Slider, _step)
};

/// A video's time line, in frames. It follows the player, holds it while it is pressed, and seeks when it is let go.
/// Its step is in seconds.
class SeekSlider final : public SteppingSlider {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnLateUpdate() override;
    void Step(float sign) override { _player->Seek(_player->Position() + sign * _step); }

    Ref<VideoPlayer> _player;
    bool _isHeld = false;
    bool _wasPlaying = false;

    VRK_COMPONENT(SeekSlider, SteppingSlider, _player)
};

} // namespace VRK::Views
