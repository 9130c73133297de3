/*
 * Turns a tap on the badge into an outline on its part, and keeps the badge's number in step with
 * its row in the list. The press position is kept until the click and compared with it, so a
 * finger that slid farther than TapDistance, or was joined by a second one, toggles nothing.
 * Whether a part is outlined is asked of the part itself and not stored here.
 */
#include "viewer/labels/label_data_mobile.h"

#include "core/util/find_component_extension.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/ui/events/event_system.h"
#include "viewer/highlighting/object_highlighter.h"

namespace VRK::Views {

namespace {

constexpr float TapDistance = 7; // Pixels.

struct MobileLabelEvents {
    Event<> UpdateMobileLabelAction;
};

/// None unless exactly one finger is down, clear of the UI.
std::optional<Vector2> FingerPosition() {
    const auto& touches = Service<Input>().Touches();
    if (touches.size() != 1 || Service<EventSystem>().IsPointerOverUi()) return {};
    return touches.front().position;
}

} // namespace

VRK_REGISTER_COMPONENT(LabelDataMobile);

Event<>& LabelDataMobile::UpdateMobileLabelAction() {
    return Service<MobileLabelEvents>().UpdateMobileLabelAction;
}

void LabelDataMobile::InitUiComponents() {
    UpdateMobileLabelAction().Add(this, &LabelDataMobile::UpdateMobileLabel);
}

// Takes what stands before the first dot, so "3. Lens" gives "3". Without a dot, find returns npos
// and the whole text is shown.
void LabelDataMobile::UpdateMobileLabel() const {
    if (!myToggleText) return;
    const std::string& row = myToggleText->Text();
    SetText(row.substr(0, row.find('.')));
}

void LabelDataMobile::OnMouseDown() {
    _pressPosition = FingerPosition();
}

void LabelDataMobile::OnMouseClick() {
    const std::optional<Vector2> finger = FingerPosition();
    if (finger && _pressPosition && glm::distance(*finger, *_pressPosition) <= TapDistance) ToggleOutline();
}

void LabelDataMobile::ToggleOutline() const {
    const Ref<ObjectHighlighter> part = FindModelPart();
    if (!part || !IsCameraLookOnLabelFace(0)) return;

    // Read before the loop clears every outline: read after it, this would be false each time, and
    // a second tap could not hide the part again.
    const bool wasOutlined = part->OutlineIsEnabled();
    for (const auto& each : FindComponentExtension::GetAllInScene<ObjectHighlighter>(Object())) each->SetOutline(false);
    part->SetOutline(!wasOutlined);
    if (const Ref<Toggle> row = part->GetMyToggle()) row->SetOn(true);
}

} // namespace VRK::Views
