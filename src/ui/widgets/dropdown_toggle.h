#pragma once

#include "platform/ui/controls/toggle.h"
#include "platform/ui/text/input_field.h"

namespace VRK::Views {

/// A list whose entries are copies of its container's first child. An entry's caption is the first label in it.
class DropdownToggle : public Component {
public:
    /// A shown copy at the end of the list, named and captioned with the title.
    Ref<SceneObject> CreateTemplate(const std::string& title) const;
    /// The same, with that icon in its child "Type".
    Ref<SceneObject> CreateTemplate(const std::string& title, const std::string& icon) const;
    /// Hides the template, and gives the new entry's "Item_Button".
    Ref<Button> CreateAssociatedContentButton(const std::string& title) const;
    /// A toggle that is off. `label`, if there is one, is shown while it is on. With `isInShowAll`, the template's own
    /// toggle switches it.
    Ref<Toggle> CreateLabelToggle(const std::string& title, const Ref<SceneObject>& label, bool isInShowAll) const;

    /// Leaves only the template, without listeners.
    void ClearDropdownToggle() const;
    void ClearTemplateListeners() const;
    void SetAllowSwitchOff(bool allows) const { ToggleGroupContainer->SetAllowSwitchOff(allows); }
    /// The template's too.
    void SetAllToggleIsOn(bool isOn) const;
    /// Orders the entries by their captions. Unless it is included, the template stays first.
    void SortToggleItemByText(bool includesTemplate) const;

    /// Opens and closes the list. Hiding its object hides the whole drop-down.
    Ref<Toggle> DropdownListToggle;
    Ref<Label> DropdownLabel;
    Ref<ToggleGroup> ToggleGroupContainer;
    Ref<SceneObject> Template;

    /// Only a list of search results has these.
    Ref<SceneObject> SearchModelPanel;
    Ref<Button> ToggleSearchButton;
    Ref<Button> SearchCloseButton;
    Ref<InputField> SearchInputField;

    VRK_COMPONENT(DropdownToggle, Component, DropdownListToggle, DropdownLabel, ToggleGroupContainer, Template,
                  SearchModelPanel, ToggleSearchButton, SearchCloseButton, SearchInputField)
};

/// The first label on or below a control or an entry, shown or not.
Ref<Label> CaptionOf(const SceneObject& entry);

} // namespace VRK::Views
