/*
 * Keeps the two ends of the line up to date at different rates. The slow search for the end on the
 * part waits for the end of a frame after the component is enabled, its layer changes language or
 * the handle is let go, while the nearest corner of the sign is picked anew on each update as long
 * as the line is shown. _isWanted is settled at creation and gates all showing, _isSwitchedOn lets
 * the facing test show the line, and _hasEnds keeps it hidden until a part has been found.
 */
#include "viewer/labels/label_line.h"

#include "core/constants/preference_constants.h"
#include "core/services/preferences_extension.h"
#include "core/util/mesh_extension.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "viewer/highlighting/object_highlighter.h"
#include "viewer/languages/content_view_model.h"
#include "viewer/posing/relocator_view.h"

namespace VRK::Views {

namespace {

constexpr float FacingThreshold = 0.2f;

} // namespace

VRK_REGISTER_COMPONENT(LabelLine);

void LabelLine::OnCreated() {
    _isWanted = PreferencesExtension::GetBool(PreferencesKeyConstants::AccessibilityLabelLines) &&
                !PreferencesExtension::GetBool(PreferencesKeyConstants::ARmodeSettings);
    SetLabelLineObjectActive(false, true);
    if (!_isWanted) return;

    // The line keeps the colours of its template, which stand out from a part of any colour; the dot at its end
    // takes the label's.
    if (_dot) _dot->SetColor(_labelData->HeaderColor());
    Models::ContentViewModel::OnChangeLayerLanguage().Add(
        this, [this](int layer, const std::string&) { OnChangeLayerLanguage(layer); });
    IK::RelocatorView::IsRelocatorActivatedAction().Add(this, &LabelLine::UpdateLabelLine);
}

void LabelLine::OnEnabled() {
    StartCalculateLabelLinePosition();
}

void LabelLine::OnUpdate() {
    // Passes false so that _isSwitchedOn survives: with true, one look at the label from behind
    // would switch the line off, and turning back would not bring it up again.
    if (_isSwitchedOn) SetLabelLineObjectActive(_labelData->IsCameraLookOnLabelFace(FacingThreshold), false);
    if (_hasEnds && _lineRenderer->Object().IsActiveSelf()) FollowHeader();
}

void LabelLine::FollowHeader() {
    std::vector<Vector3> points{MeshExtension::GetClosestPositionTo(_labelData->GetHeaderCorners(), _partEnd),
                                _partEnd};
    if (points != _lineRenderer->Points()) _lineRenderer->SetPoints(std::move(points));
}

void LabelLine::SetLabelLineObjectActive(bool isShown, bool isOverride) {
    isShown = isShown && _isWanted;
    if (isOverride) _isSwitchedOn = isShown;
    if (isShown && isOverride && !_hasEnds) CalculateLabelLinePosition();
    _lineRenderer->Object().SetActive(isShown && _hasEnds);
}

void LabelLine::CalculateLabelLinePosition() {
    // While this is inactive or its part is not found, the ends found earlier stay in use.
    const Ref<ObjectHighlighter> part = IsActiveAndEnabled() ? _labelData->FindModelPart() : nullptr;
    if (!part) return;

    const Vector3 partEnd =
        MeshExtension::GetClosestPositionTo(MeshExtension::GetPosedVertexPosition(part->Object()), Object().Position());
    // Must be set before FollowHeader, which measures the corners against it and takes it as the
    // second point.
    _partEnd = partEnd;
    FollowHeader();
    if (_dot) _dot->Object().SetPosition(partEnd);
    _hasEnds = true;
}

void LabelLine::StartCalculateLabelLinePosition() {
    if (_isWanted) Defer(this, EndOfFrame{}, &LabelLine::CalculateLabelLinePosition);
}

void LabelLine::OnChangeLayerLanguage(int layer) {
    if (layer == Object().Layer()) StartCalculateLabelLinePosition();
}

void LabelLine::UpdateLabelLine(bool isHandleHeld, int layer) {
    if (layer != Object().Layer() || !IsActiveAndEnabled()) return;
    if (isHandleHeld) return SetLabelLineObjectActive(false, true);

    // The ends are calculated here explicitly because SetLabelLineObjectActive does so only while
    // there are none, and would otherwise show the line at the part's former place.
    Defer(this, EndOfFrame{}, [this] {
        CalculateLabelLinePosition();
        SetLabelLineObjectActive(true, true);
    });
}

} // namespace VRK::Views
