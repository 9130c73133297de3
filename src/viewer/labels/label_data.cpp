#include "viewer/labels/label_data.h"

#include "core/util/find_component_extension.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "ui/texts/click_text_event.h"
#include "viewer/highlighting/object_highlighter.h"

namespace VRK::Views {

namespace {

constexpr Seconds SpeechDelay{1};

struct LabelEvents {
    Event<bool> SetActiveHotSpotAction;
};

bool IsTouched() {
    return !Service<Input>().Touches().empty();
}

} // namespace

VRK_REGISTER_COMPONENT(LabelData);

Event<bool>& LabelData::SetActiveHotSpotAction() {
    return Service<LabelEvents>().SetActiveHotSpotAction;
}

void LabelData::InitUiComponents() {
    SetActiveHotSpotAction().Add(this, &LabelData::SetActiveHotSpot);
    _headerLabel->SetFontSize(_headerLabel->FontSize() / _accessibility->ModulesFontSizeScaler);
    _eventTrigger->Entered.Add(this, &LabelData::OnHeaderEnter);
    _eventTrigger->Exited.Add(this, &LabelData::OnHeaderExit);
    _eventTrigger->Clicked.Add(this, &LabelData::OnHeaderClick);
}

void LabelData::SetData(const std::string& text, Color color) {
    SetText(text);
    _headerImage->SetColor(color);
}

std::array<Vector3, 4> LabelData::GetHeaderCorners() const {
    _header->LayOutNow();
    return _header->WorldCorners();
}

bool LabelData::IsLabelOf(const ObjectHighlighter& part) const {
    return part.ID == ID && part.Object().Name() == ModelPartName();
}

Ref<ObjectHighlighter> LabelData::FindModelPart() const {
    for (const auto& part : FindComponentExtension::GetAllInSceneOnLayer<ObjectHighlighter>(Object())) {
        if (IsLabelOf(*part)) return part;
    }
    return {};
}

void LabelData::EnableModelPartOutline(bool isOn) const {
    if (const auto part = FindModelPart()) part->SetOutline(isOn && IsCameraLookOnLabelFace(0));
}

void LabelData::SetHotSpotButtonActive(bool hasHotSpots) {
    _hasHotSpots = hasHotSpots;
    SetActiveHotSpot(true);
}

void LabelData::SetActiveHotSpot(bool isActive) const {
    if (_hotSpotButton) _hotSpotButton->Object().SetActive(isActive && _hasHotSpots);
}

void LabelData::SetDescriptionIconState(bool isShown) const {
    if (_descriptionButton) _descriptionButton->Object().SetActive(isShown);
}

bool LabelData::IsCameraLookOnLabelFace(float threshold) const {
    const Ref<Camera> camera = GetCurrentCamera();
    return camera && glm::dot(Object().Forward(), camera->Object().Forward()) > threshold;
}

void LabelData::OnDisabled() {
    ViewBase::OnDisabled();
    // A label that is hidden under the pointer hears of no exit.
    if (_isHovered) OnHeaderExit();
}

void LabelData::OnLateUpdate() {
    const Ref<Camera> camera = GetCurrentCamera();
    if (!camera) return;
    const bool isSeenFromBehind = glm::dot(Object().Forward(), Object().Position() - camera->Object().Position()) < 0;
    _canvas->Object().SetLocalEulerAngles({0, isSeenFromBehind ? 180 : 0, 0});
}

void LabelData::OnHeaderEnter() {
    _isHovered = true;
    if (!IsTouched()) SpeakSoon();
    EnableModelPartOutline(true);
}

void LabelData::OnHeaderExit() {
    _isHovered = false;
    if (!IsTouched()) _waitTTS.Stop();
    EnableModelPartOutline(false);
}

void LabelData::OnHeaderClick() {
    if (IsTouched()) SpeakSoon();
}

void LabelData::SpeakSoon() {
    if (const auto text = Object().Find<ClickTextEvent>()) {
        _waitTTS = Defer(text.Get(), SpeechDelay, &ClickTextEvent::Invoke);
    }
}

} // namespace VRK::Views
