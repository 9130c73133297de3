/*
 * Keeps a drop-down of toggles in step with the labels of one or more stages. Add makes a group
 * for a stage, in which CreateEntry wires each toggle to its label, line and highlighter.
 * SetLanguage should follow, since entries have no title until then, and numbers and headings are
 * made there too. Groups are told apart by the stage's address, so a stage must outlive its group.
 */
#include "viewer/stage/label_list.h"

#include <fmt/format.h>

#include "platform/text/unicode.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/layout/layout_group.h"
#include "viewer/highlighting/object_highlighter.h"
#include "viewer/labels/label_data_mobile.h"
#include "viewer/labels/label_line.h"

namespace VRK::Views {

namespace {

/// Turns a check box into a teal bar, pale enough for its dark text.
void StyleAsHeading(const SceneObject& entry) {
    entry.Child("Box")->SetActive(false);
    entry.Get<LayoutGroup>()->SetPadding({.left = 32, .right = 32});
    CaptionOf(entry)->SetWeight(FontWeight::Semibold);

    Image& bar = *entry.Get<Image>();
    bar.SetColor({53 / 255.0f, 153 / 255.0f, 153 / 255.0f, 0.25f});
    bar.SetBorderColor(Color::White);
    bar.SetBorderWidth(6);
}

} // namespace

void LabelList::Clear() {
    _groups.clear();
    _dropdown->ClearDropdownToggle();
    // The template serves as the entry that switches all labels, so only that style shows it.
    _dropdown->Template->SetActive(_style == Style::SelectAll);
    _dropdown->DropdownListToggle->SetOn(false);
    _dropdown->DropdownListToggle->Object().SetActive(false);
}

void LabelList::Add(const ModelStage& stage) {
    // A stage without labels gets no group and does not bring up the button. Remove accepts such a
    // stage and does nothing.
    if (stage.Parts().empty()) return;
    _dropdown->DropdownListToggle->Object().SetActive(true);

    Group& group = _groups.emplace_back(Group{.stage = &stage});
    for (const ModelStage::Part& part : stage.Parts()) group.entries.push_back(CreateEntry(part));
}

void LabelList::Remove(const ModelStage& stage) {
    const auto group = std::ranges::find(_groups, &stage, &Group::stage);
    if (group == _groups.end()) return;
    for (const Entry& entry : group->entries) {
        // Switching off first lets the listeners hide the label and its line and unlight the part.
        // Destroying the toggle alone would leave them on.
        entry.toggle->SetOn(false);
        entry.toggle->Object().DestroyImmediately();
    }
    if (group->heading) group->heading->DestroyImmediately();
    _groups.erase(group);
}

void LabelList::LinkModelsToToggles() const {
    for (const Entry& entry : Entries()) {
        if (entry.part.highlighter) entry.part.highlighter->SetToggle(entry.toggle);
    }
}

void LabelList::SetLanguage(const std::string& culture) {
    for (Group& group : _groups) {
        for (Entry& entry : group.entries) {
            entry.title = _texts.GetAllTranslationsForItem(entry.part.record.labelLocal, culture);
            CaptionOf(entry.toggle->Object())->SetText(entry.title);
        }
    }
    // Number sorts by the plain titles and writes the numbered ones over the captions set above.
    if (_style == Style::Numbered) return Number(culture);
    CaptionOf(*_dropdown->Template)
        ->SetText(_texts.GetSystemTranslations(culture, LocalizationConstants::SelectAllKey));
    _dropdown->SortToggleItemByText(false);
}

void LabelList::SetAllLabelActive(bool isOn) const {
    for (const Entry& entry : Entries()) entry.toggle->SetOn(isOn);
}

// The first match in the order of the groups wins, so a name that two stages share finds the
// toggle of the stage added earlier.
Ref<Toggle> LabelList::FindToggle(std::string_view partName) const {
    for (const Entry& entry : Entries()) {
        if (entry.part.name == partName) return entry.toggle;
    }
    return {};
}

LabelList::Entry LabelList::CreateEntry(const ModelStage::Part& part) {
    const Ref<Toggle> toggle =
        _dropdown->CreateLabelToggle(part.name, part.label->Object(), _style == Style::SelectAll);
    if (const auto line = part.label->Object().Find<LabelLine>()) {
        toggle->ValueChanged.Add(line.Get(), [line](bool isOn) { line->SetLabelLineObjectActive(isOn, true); });
    }
    if (_style == Style::SelectAll) {
        CaptionOf(toggle->Object())->SetWeight(FontWeight::Regular);
        toggle->ValueChanged.Add(this, &LabelList::CheckSelectAllActive);
    }
    if (const auto numbered = part.label.As<LabelDataMobile>()) numbered->myToggleText = CaptionOf(toggle->Object());
    if (part.highlighter) part.highlighter->SetToggle(toggle);
    // Added last, so that Toggled comes after the listeners above. The lambda holds its own copy
    // of `part`, as the entry itself may move within its vector.
    toggle->ValueChanged.Add(this, [this, part, toggle] { Toggled.Fire(part, toggle); });
    return {.part = part, .toggle = toggle};
}

// Gives copies that refer to the same toggles. To change a title, go through `_groups`, as
// SetLanguage does.
std::vector<LabelList::Entry> LabelList::Entries() const {
    std::vector<Entry> entries;
    for (const Group& group : _groups) std::ranges::copy(group.entries, std::back_inserter(entries));
    return entries;
}

void LabelList::CheckSelectAllActive() const {
    const bool areAllOn = std::ranges::all_of(Entries(), [](const Entry& entry) { return entry.toggle->IsOn(); });
    // Set silently, because a raised change would switch every label: turning one off would turn
    // off all the others.
    _dropdown->Template->Get<Toggle>()->SetOnSilently(areAllOn);
}

// The count runs on across the groups, so stages with three and two labels get 1 to 3 and 4 to 5.
// Moving each heading and entry to the end in turn leaves the siblings in just that order.
void LabelList::Number(const std::string& culture) {
    int number = 0;
    for (Group& group : _groups) {
        // A group keeps its heading when it is the only one left, as its entries may be folded
        // away and could not be opened without it.
        if (_groups.size() > 1 || group.heading) ShowHeading(group, culture);
        SortByName(group.entries, &Entry::title);
        for (const Entry& entry : group.entries) {
            CaptionOf(entry.toggle->Object())->SetText(fmt::format("{}. {}", ++number, entry.title));
            entry.toggle->Object().SetAsLastSibling();
        }
    }
    LabelDataMobile::UpdateMobileLabelAction().Fire();
}

void LabelList::ShowHeading(Group& group, const std::string& culture) {
    if (!group.heading) {
        const Ref<Toggle> fold = _dropdown->CreateLabelToggle("Heading", nullptr, false);
        for (const Entry& entry : group.entries)
            fold->ValueChanged.Add(&entry.toggle->Object(), &SceneObject::SetActive);
        // Raised once the listeners are in place, so that the entries start folded away.
        fold->SetOnAndRaise(false);

        group.heading = fold->Object();
        StyleAsHeading(*group.heading);
    }
    CaptionOf(*group.heading)->SetText("> " + _texts.GetAssociatedContentTranslation(group.stage->AssetId(), culture));
    group.heading->SetAsLastSibling();
}

} // namespace VRK::Views
