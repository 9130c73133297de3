#include "viewer/labels/label_data.h"

#include "core/util/find_component_extension.h"
#include "platform/render/screen.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/layout/layout_element.h"
#include "ui/texts/click_text_event.h"
#include "viewer/highlighting/object_highlighter.h"
#include "viewer/labels/sign_room.h"

namespace VRK::Views {

namespace {

constexpr Seconds SpeechDelay{1};
/// Pixels kept between a sign and the edge of its room, for the slant of a sign that does not face the camera.
constexpr float RoomMargin = 4;

/// Pixels kept between two signs.
constexpr float SignGap = 2;

struct LabelEvents {
    Event<bool> SetActiveHotSpotAction;
    std::vector<Ref<RectTransform>> ScreenBars;
    /// The cards of the signs put in their places in the frame `placedIn`, in pixels of the screen.
    std::vector<Rect> Placed;
    std::int64_t PlacedIn = 0;
};

/// Active, and not faded out by a group above it: a panel that is put away may stay where it was, transparent.
bool IsShown(const SceneObject& bar) {
    if (!bar.IsActiveInTree()) return false;
    for (Ref<SceneObject> each(const_cast<SceneObject*>(&bar)); each; each = each->Parent()) {
        if (const Ref<CanvasGroup> group = each->Find<CanvasGroup>(); group && group->Alpha() <= 0.01f) return false;
    }
    return true;
}

/// The room that the screen's shown bars leave to the signs of what the camera draws, in its part of the screen.
Rect SignRoom(const Camera& camera) {
    const Vector2 size(Service<Screen>().Size());
    std::vector<Rect> bars;
    for (const Ref<RectTransform>& bar : Service<LabelEvents>().ScreenBars) {
        if (bar && IsShown(bar->Object())) bars.push_back(bar->ScreenRect());
    }
    return RoomBesideBars(Rect::FromCorners({}, size).Intersection(camera.PixelArea()), bars).Expanded(-RoomMargin);
}

bool IsTouched() {
    return !Service<Input>().Touches().empty();
}

} // namespace

VRK_REGISTER_COMPONENT(LabelData);

Event<bool>& LabelData::SetActiveHotSpotAction() {
    return Service<LabelEvents>().SetActiveHotSpotAction;
}

void LabelData::AddScreenBars(const std::vector<Ref<RectTransform>>& bars) {
    std::vector<Ref<RectTransform>>& kept = Service<LabelEvents>().ScreenBars;
    std::erase_if(kept, [](const Ref<RectTransform>& bar) { return !bar; });
    kept.insert(kept.end(), bars.begin(), bars.end());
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
    if (!_signHome) _signHome = _canvas->Object().LocalPosition();
    KeepSignInRoom(*camera, _canvas->Object(), *_signHome, *_header, _headerLabel.Get());
}

void LabelData::KeepSignInRoom(const Camera& camera, SceneObject& sign, Vector3 home, RectTransform& header,
                               Label* text) {
    sign.SetLocalPosition(home);
    if (camera.WorldToScreenPoint(sign.Position()).z <= 0) return;

    const Rect room = SignRoom(camera);
    header.LayOutNow();
    Rect card = header.ScreenRect();
    // Its text as long as it can be within the room's width.
    if (const Ref<LayoutElement> limit = text ? text->Object().Find<LayoutElement>() : nullptr) {
        const float pixelsPerUnit = card.width / std::max(header.LocalRect().width, 1.0f);
        const float preferred = text->PreferredWidth();
        const float whole = card.width + (preferred - text->GetRect().LocalRect().width) * pixelsPerUnit;
        std::optional<float> width;
        if (whole > room.width && pixelsPerUnit > 0)
            width = std::max(0.0f, preferred - (whole - room.width) / pixelsPerUnit);
        limit->SetMaxWidth(width);
        header.LayOutNow();
        card = header.ScreenRect();
    }
    // Clear of the signs put in their places before it in this frame, as badges on parts close together would
    // otherwise hide each other's numbers; each frame begins from their homes, in the same order.
    LabelEvents& events = Service<LabelEvents>();
    if (std::exchange(events.PlacedIn, Time::Frame()) != Time::Frame()) events.Placed.clear();
    Vector2 shift = ShiftInto(card, room);
    card.x += shift.x;
    card.y += shift.y;
    const Vector2 clear = ShiftClearOf(card, events.Placed, room, SignGap);
    shift += clear;
    events.Placed.push_back({card.x + clear.x, card.y + clear.y, card.width, card.height});
    if (shift == Vector2(0)) return;
    const Vector3 from = camera.WorldToScreenPoint(sign.Position());
    sign.SetPosition(camera.ScreenToWorldPoint({Vector2(from) + shift, from.z}));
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
