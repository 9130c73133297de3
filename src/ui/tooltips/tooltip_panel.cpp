/*
 * Places a shared text panel beside the pointer and keeps it inside the canvas. SetEnableTooltip
 * scales, fills, shows and lays out the panel before placing it, and OnUpdate then places it again
 * as the pointer moves. Callers identify their tooltip by its text, which SetSafeDisableTooltip
 * compares before hiding.
 */
#include "ui/tooltips/tooltip_panel.h"

#include "core/util/find_component_extension.h"
#include "platform/input/input.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/ui/canvas/canvas.h"
#include "ui/accessibility/font_size.h"
#include "ui/tooltips/tooltip_events.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(TooltipPanel);

namespace {

// In units of the canvas.
constexpr float RoomAtRightEdge = 35;
constexpr float OffsetRight = 30; ///< Clears the pointer's arrow.
constexpr float OffsetLeft = -5;
constexpr float Drop = 30; ///< Clears the neighbours in a row of tools.

struct SharedPanel {
    Ref<TooltipPanel> panel;
};

} // namespace

Ref<TooltipPanel> TooltipPanel::Instance() {
    return Service<SharedPanel>().panel;
}

void TooltipPanel::SetEnableTooltip(const std::string& text) {
    _tooltipText->SetFontSize(ScaledFontSize(_defaultFontSize));
    SetTooltipText(text);
    Object().SetActive(true);
    // SetPosition reads the size, which must already fit the new text.
    GetRect().LayOutNow();
    SetPosition();
}

void TooltipPanel::SetSafeDisableTooltip(const std::string& text) {
    if (IsShowing(text)) SetDisableTooltip();
}

void TooltipPanel::FeedTooltipEvents(const std::string& cultureCode,
                                     const Models::LocalizationModel::Translations& translations) {
    for (const auto& source : FindComponentExtension::GetAllInScene<TooltipEvents>(Object())) {
        const auto found = translations.find(source->GetKey());
        if (found != translations.end()) source->SetHintAndLanguage(found->second, cultureCode);
    }
}

void TooltipPanel::OnCreated() {
    if (!Instance()) Service<SharedPanel>().panel = this;
    _tooltipText = Object().FindInChildren<Label>(Inactive::Include);
    // Taken before any scaling, so that each showing scales from the designed size.
    _defaultFontSize = _tooltipText->FontSize();
    SetDisableTooltip();
}

void TooltipPanel::SetPosition() {
    const Ref<Canvas> canvas = GetRect().RootCanvas();
    const std::optional<Vector2> pointer = canvas->ScreenToCanvas(Service<Input>().MousePosition());
    if (!pointer) return;

    const Rect room = canvas->GetRect().LocalRect();
    const Vector2 size = GetRect().Size();
    // With a right edge at 960 and a width of 200, the panel flips once the pointer passes 725;
    // just before that it ends at 725 + 30 + 200 = 955.
    const bool hangsLeft = pointer->x > room.Max().x - (size.x + RoomAtRightEdge);
    const float x = hangsLeft ? std::max(pointer->x + OffsetLeft, room.x + size.x) : pointer->x + OffsetRight;
    // The pivot is at the top, so one panel height above the bottom edge is the lowest place that
    // shows all of it.
    const float y = std::max(pointer->y - Drop, room.y + size.y);
    GetRect().SetPivot({hangsLeft ? 1 : 0, 1});
    Object().SetPosition(canvas->Object().TransformPoint({x, y, 0}));
}

} // namespace VRK::Views
