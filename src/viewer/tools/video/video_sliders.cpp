/*
 * Turns arrow keys and presses on a slider into steps and seeks. SteppingSlider passes sideways
 * keys to Step, which SeekSlider replaces with a seek in the player. Between a press and its
 * release SeekSlider keeps its own value; otherwise each late update copies the player's frame.
 */
#include "viewer/tools/video/video_sliders.h"

#include "platform/scene/component_type.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(SteppingSlider);
VRK_REGISTER_COMPONENT(SeekSlider);

void SteppingSlider::OnMove(MoveDirection direction) {
    const bool isSideways = direction == MoveDirection::Left || direction == MoveDirection::Right;
    if (!isSideways || !IsUsable()) return Slider::OnMove(direction);
    Step(direction == MoveDirection::Right ? 1 : -1);
}

void SeekSlider::OnPointerDown(const PointerEvent& event) {
    if (event.button != PointerButton::Left || !IsUsable()) return;
    _isHeld = true;
    // Read before the pause, which would make it false.
    _wasPlaying = _player->IsPlaying();
    _player->Pause();
    Slider::OnPointerDown(event);
}

void SeekSlider::OnPointerUp(const PointerEvent& event) {
    Slider::OnPointerUp(event);
    // A release with no held press behind it seeks nowhere.
    if (event.button != PointerButton::Left || !std::exchange(_isHeld, false)) return;
    // In this order, or letting go at the very end would start the video again.
    if (_wasPlaying) _player->Play();
    _player->SetFrame(static_cast<std::int64_t>(GetValue()));
}

void SeekSlider::OnLateUpdate() {
    // A press can end without a release arriving here; the slider then follows the player again.
    _isHeld = _isHeld && IsPressed();
    SetRange(0, static_cast<float>(_player->Info().FrameCount()));
    if (!_isHeld) SetValueSilently(static_cast<float>(_player->Frame()));
}

} // namespace VRK::Views
