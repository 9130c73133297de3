#pragma once

#include "platform/render/line_renderer.h"
#include "viewer/labels/label_data.h"

namespace VRK::Views {

/// Joins a label to its part, if the user had asked for label lines when it was made: from the nearest corner of the
/// one to the nearest vertex of the other, ending in a dot of the label's colour. Like the label, it is drawn over the
/// whole model, so that no part hides it. Finding that vertex is slow, so it is done only when an end may have moved.
class LabelLine : public Component {
public:
    /// With `isOverride`, it stays hidden, or goes on showing whenever its label faces the camera.
    void SetLabelLineObjectActive(bool isShown, bool isOverride);
    /// Leaves the line as it is when the model has no such part.
    void CalculateLabelLinePosition();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;

    void StartCalculateLabelLinePosition();
    void OnChangeLayerLanguage(int layer);
    void UpdateLabelLine(bool isHandleHeld, int layer);
    /// From the corner of the sign that is now nearest: the sign moves to stay on the screen.
    void FollowHeader();

    Ref<LabelData> _labelData;
    Ref<LineRenderer> _lineRenderer;
    /// It may be missing. The dot marks the end on the part.
    Ref<Image> _dot;

    bool _isWanted = false;
    bool _isSwitchedOn = false;
    bool _hasEnds = false;
    Vector3 _partEnd{};

    VRK_COMPONENT(LabelLine, Component, _labelData, _lineRenderer, _dot)
};

} // namespace VRK::Views
