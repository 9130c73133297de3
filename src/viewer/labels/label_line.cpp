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

/// In the world, and in the present pose.
MeshExtension::Positions VerticesOf(const SceneObject& part) {
    const Ref<SkinnedMeshRenderer> skinned = part.Find<SkinnedMeshRenderer>();
    if (!skinned) return MeshExtension::GetAllVertexPosition(part, true);

    MeshExtension::Positions vertices = MeshExtension::BakeAndGetAllVertexPosition(*skinned);
    for (Vector3& vertex : vertices) vertex += part.Position();
    return vertices;
}

} // namespace

VRK_REGISTER_COMPONENT(LabelLine);

void LabelLine::OnCreated() {
    _isWanted = PreferencesExtension::GetBool(PreferencesKeyConstants::AccessibilityLabelLines) &&
                !PreferencesExtension::GetBool(PreferencesKeyConstants::ARmodeSettings);
    SetLabelLineObjectActive(false, true);
    if (!_isWanted) return;

    _lineRenderer->OwnMaterial()->Set("_Color", _labelData->HeaderColor());
    if (_dot) _dot->SetColor(_labelData->HeaderColor());
    Models::ContentViewModel::OnChangeLayerLanguage().Add(
        this, [this](int layer, const std::string&) { OnChangeLayerLanguage(layer); });
    IK::RelocatorView::IsRelocatorActivatedAction().Add(this, &LabelLine::UpdateLabelLine);
    if (_eventTrigger) {
        _eventTrigger->Entered.Add(this, [this] { OnHoverChanged(true); });
        _eventTrigger->Exited.Add(this, [this] { OnHoverChanged(false); });
    }
}

void LabelLine::OnEnabled() {
    SetLabelLineXrayActive(false);
    StartCalculateLabelLinePosition();
}

void LabelLine::OnUpdate() {
    if (_isSwitchedOn) SetLabelLineObjectActive(_labelData->IsCameraLookOnLabelFace(FacingThreshold), false);
}

void LabelLine::SetLabelLineObjectActive(bool isShown, bool isOverride) {
    isShown = isShown && _isWanted;
    if (isOverride) _isSwitchedOn = isShown;
    if (isShown && isOverride && !_hasEnds) CalculateLabelLinePosition();
    _lineRenderer->Object().SetActive(isShown && _hasEnds);
}

void LabelLine::SetLabelLineXrayActive(bool isOn) const {
    _lineRenderer->OwnMaterial()->Set("_ZTestXRay", isOn ? Comparison::Always : Comparison::Less);
}

void LabelLine::CalculateLabelLinePosition() {
    const Ref<ObjectHighlighter> part = IsActiveAndEnabled() ? _labelData->FindModelPart() : nullptr;
    if (!part) return;

    const Vector3 partEnd = MeshExtension::GetClosestPositionTo(VerticesOf(part->Object()), Object().Position());
    const Vector3 headerEnd = MeshExtension::GetClosestPositionTo(_labelData->GetHeaderCorners(), partEnd);
    _lineRenderer->SetPoints({headerEnd, partEnd});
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

    Defer(this, EndOfFrame{}, [this] {
        CalculateLabelLinePosition();
        SetLabelLineObjectActive(true, true);
    });
}

void LabelLine::OnHoverChanged(bool isHovered) const {
    if (Service<Input>().Touches().empty()) SetLabelLineXrayActive(isHovered);
}

} // namespace VRK::Views
