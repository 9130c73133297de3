/*
 * Draws the trail as a fixed row of crumbs, one for each level, that are switched on and off
 * rather than created. Show fills one, hides those after it and restyles the whole row, and
 * KeepWords then gives the last crumb a minimum width that OnLateUpdate renews when its text size
 * changes.
 */
#include "home/screen/breadcrumb_trail.h"

#include "platform/base/strings.h"
#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/text/text_layout.h"
#include "platform/text/typesetter.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/text/label.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(BreadcrumbTrail);

namespace {

Ref<Label> LabelOf(const BreadcrumbTrail::Crumb& crumb) {
    return crumb.object->FindInChildren<Label>(Inactive::Include);
}

void SetShown(const BreadcrumbTrail::Crumb& crumb, bool isShown) {
    crumb.object->SetActive(isShown);
    if (crumb.divider) crumb.divider->SetActive(isShown);
}

/// As narrow as the label can be without breaking a word, at its size and weight.
float WidestWord(const Label& label) {
    const TextStyle style{.size = label.FontSize(), .weight = label.Weight()};
    float widest = 0;
    for (const std::string& word : Split(label.Text(), ' ')) {
        // Each word is shaped by itself, so the result is the width of the longest unbroken piece,
        // rounded up so that it still fits.
        const ShapedText shaped = Service<Typesetter>().Shape(StyledText::Literal(word, style));
        widest = std::max(widest, PreferredSize(shaped, label.Format()).x);
    }
    return std::ceil(widest);
}

} // namespace

void BreadcrumbTrail::Show(CrumbLevel level, const std::string& text) {
    const auto index = static_cast<std::size_t>(level);
    const Crumb& current = _crumbs.at(index);
    LabelOf(current)->SetText(text);
    SetShown(current, true);
    TakeAwayFrom(index + 1);

    // Set before the loop, since KeepWords reads it to tell which crumb is the last.
    _current = index;
    for (const Crumb& crumb : _crumbs) {
        const bool isCurrent = &crumb == &current;
        const Ref<Label> label = LabelOf(crumb);
        label->SetColor(isCurrent ? _currentColor : crumb.color);
        label->SetWeight(isCurrent ? FontWeight::Bold : FontWeight::Regular);
        // Comes after the weight, because the words are measured at the weight the label has.
        KeepWords(crumb);
    }
    SetVisible(true);
}

void BreadcrumbTrail::Rename(CrumbLevel level, const std::string& text) {
    const Crumb& crumb = _crumbs.at(static_cast<std::size_t>(level));
    LabelOf(crumb)->SetText(text);
    KeepWords(crumb);
}

void BreadcrumbTrail::KeepWords(const Crumb& crumb) {
    const Ref<Label> label = LabelOf(crumb);
    const bool isCurrent = _current && &crumb == &_crumbs[*_current];
    if (isCurrent) _keptSize = label->FontSize();
    // No value lifts the minimum from a crumb that is no longer the last.
    label->Object().GetOrAdd<LayoutElement>()->SetMinWidth(isCurrent ? std::optional(WidestWord(*label))
                                                                     : std::nullopt);
}

void BreadcrumbTrail::OnLateUpdate() {
    if (_current && LabelOf(_crumbs[*_current])->FontSize() != _keptSize) KeepWords(_crumbs[*_current]);
}

void BreadcrumbTrail::Reset() {
    TakeAwayFrom(0);
    SetVisible(false);
}

void BreadcrumbTrail::SetVisible(bool isVisible) {
    // Asks for the first crumb's own state, which stays on while the whole trail is hidden. After
    // Reset that crumb is off, so a call with true still leaves the empty trail hidden.
    Object().SetActive(isVisible && _crumbs.front().object->IsActiveSelf());
}

void BreadcrumbTrail::TakeAwayFrom(std::size_t index) {
    for (; index < _crumbs.size(); ++index) SetShown(_crumbs[index], false);
}

} // namespace VRK::Views
