#include "home/screen/breadcrumb_trail.h"

#include "platform/scene/component_type.h"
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

} // namespace

void BreadcrumbTrail::Show(CrumbLevel level, const std::string& text) {
    const auto index = static_cast<std::size_t>(level);
    const Crumb& current = _crumbs.at(index);
    LabelOf(current)->SetText(text);
    SetShown(current, true);
    TakeAwayFrom(index + 1);

    for (const Crumb& crumb : _crumbs) {
        const bool isCurrent = &crumb == &current;
        const Ref<Label> label = LabelOf(crumb);
        label->SetColor(isCurrent ? _currentColor : crumb.color);
        label->SetWeight(isCurrent ? FontWeight::Bold : FontWeight::Regular);
    }
    SetVisible(true);
}

void BreadcrumbTrail::Rename(CrumbLevel level, const std::string& text) {
    LabelOf(_crumbs.at(static_cast<std::size_t>(level)))->SetText(text);
}

void BreadcrumbTrail::Reset() {
    TakeAwayFrom(0);
    SetVisible(false);
}

void BreadcrumbTrail::SetVisible(bool isVisible) {
    Object().SetActive(isVisible && _crumbs.front().object->IsActiveSelf());
}

void BreadcrumbTrail::TakeAwayFrom(std::size_t index) {
    for (; index < _crumbs.size(); ++index) SetShown(_crumbs[index], false);
}

} // namespace VRK::Views
