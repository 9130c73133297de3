/*
 * Fills a list with copies of a template entry that sits in the same container as they do. Since
 * the template is itself a child there, each bulk operation has its own rule for it: clearing
 * keeps it, sorting may leave it out, and switching all toggles includes it. It outlives the
 * entries, so its listeners are cleared separately.
 */
#include "ui/widgets/dropdown_toggle.h"

#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "platform/text/unicode.h"
#include "platform/ui/text/icon.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(DropdownToggle);

Ref<SceneObject> DropdownToggle::CreateTemplate(const std::string& title) const {
    return Instantiate(*Template, ToggleGroupContainer->Object(), [&](SceneObject& entry) {
        entry.SetName(title);
        // The template may be hidden, as CreateAssociatedContentButton leaves it, so the copy is
        // shown explicitly.
        entry.SetActive(true);
        CaptionOf(entry)->SetText(title);
    });
}

Ref<SceneObject> DropdownToggle::CreateTemplate(const std::string& title, const std::string& icon) const {
    const Ref<SceneObject> entry = CreateTemplate(title);
    entry->Get<Icon>("Type")->SetName(icon);
    return entry;
}

Ref<Button> DropdownToggle::CreateAssociatedContentButton(const std::string& title) const {
    Template->SetActive(false);
    return CreateTemplate(title)->Get<Button>("Item_Button");
}

Ref<Toggle> DropdownToggle::CreateLabelToggle(const std::string& title, const Ref<SceneObject>& label,
                                              bool isInShowAll) const {
    const Ref<Toggle> toggle = CreateTemplate(title)->Get<Toggle>();
    // The toggle is switched off before the label listens to it, which is why the label has to be
    // hidden by hand below.
    toggle->SetOn(false);
    if (label) {
        toggle->ValueChanged.Add(label.Get(), &SceneObject::SetActive);
        label->SetActive(false);
    }
    if (isInShowAll) {
        const Ref<Toggle> showAll = Template->Get<Toggle>();
        // Every entry made this way adds its own listener to the template's toggle, so one switch
        // of that reaches them all until ClearTemplateListeners runs.
        showAll->ValueChanged.Add(toggle.Get(), &Toggle::SetOn);
        showAll->SetOn(false);
    }
    return toggle;
}

void DropdownToggle::ClearDropdownToggle() const {
    // The loop walks a copy of the child list, so destroying entries at once cannot disturb it.
    for (const Ref<SceneObject>& entry : std::vector(ToggleGroupContainer->Object().Children())) {
        if (entry != Template) entry->DestroyImmediately();
    }
    ClearTemplateListeners();
}

void DropdownToggle::ClearTemplateListeners() const {
    for (const auto& button : Template->FindAllInChildren<Button>(Inactive::Include)) button->Clicked.Clear();
    for (const auto& toggle : Template->FindAllInChildren<Toggle>(Inactive::Include)) toggle->ValueChanged.Clear();
}

void DropdownToggle::SetAllToggleIsOn(bool isOn) const {
    for (const auto& toggle : ToggleGroupContainer->Object().FindAllInChildren<Toggle>(Inactive::Include)) {
        toggle->SetOn(isOn);
    }
}

void DropdownToggle::SortToggleItemByText(bool includesTemplate) const {
    std::vector<Ref<SceneObject>> entries = ToggleGroupContainer->Object().Children();
    if (!includesTemplate) std::erase(entries, Template);
    SortByName(entries, [](const Ref<SceneObject>& entry) { return CaptionOf(*entry)->Text(); });
    // Moving each entry to the end in sorted order leaves them sorted: from T, b, a with T left
    // out, moving a gives T, b, a, and moving b gives T, a, b.
    for (const Ref<SceneObject>& entry : entries) entry->SetAsLastSibling();
}

Ref<Label> CaptionOf(const SceneObject& entry) {
    return entry.FindInChildren<Label>(Inactive::Include);
}

} // namespace VRK::Views
