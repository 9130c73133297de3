#pragma once

#include "ui/widgets/dropdown_toggle.h"
#include "viewer/stage/model_stage.h"

namespace VRK::Views {

/// Fills a drop-down with a toggle for each label of a stage. A toggle shows its label and line and lights its part,
/// and a click on the part switches the toggle. A stage may have several lists, of which the last linked gets the
/// clicks.
class LabelList : public Owner {
public:
    enum class Style {
        SelectAll, ///< Names, below the template entry, which switches them all.
        Numbered,  ///< "1. Name", while the 3D label shows only the number.
    };

    LabelList(const Services::ViewerTexts& texts, Ref<DropdownToggle> dropdown, Style style)
        : _texts(texts), _dropdown(std::move(dropdown)), _style(style) {}

    /// Empties and closes the drop-down, and hides its button.
    void Clear();
    /// Adds and links the stage's labels, all off. In a numbered list of several stages, each folds away under a
    /// heading.
    void Add(const ModelStage& stage);
    /// Switches that stage's labels off and takes them out. To be called before it shows another asset.
    void Remove(const ModelStage& stage);
    /// Makes clicks on the parts switch this list's toggles again.
    void LinkModelsToToggles() const;
    /// Renames the entries, and sorts them by their new names.
    void SetLanguage(const std::string& culture);
    void SetAllLabelActive(bool isOn) const;

    /// Empty when no label has that part name.
    Ref<Toggle> FindToggle(std::string_view partName) const;

    /// The toggle of a label has changed, after its label, line and part have followed.
    Event<ModelStage::Part, Ref<Toggle>> Toggled;

private:
    struct Entry {
        ModelStage::Part part;
        Ref<Toggle> toggle;
        std::string title;
    };

    struct Group {
        const ModelStage* stage = nullptr;
        Ref<SceneObject> heading;
        std::vector<Entry> entries;
    };

    Entry CreateEntry(const ModelStage::Part& part);
    std::vector<Entry> Entries() const;
    void CheckSelectAllActive() const;
    void Number(const std::string& culture);
    void ShowHeading(Group& group, const std::string& culture);

    const Services::ViewerTexts& _texts;
    const Ref<DropdownToggle> _dropdown;
    const Style _style;
    std::vector<Group> _groups;
};

} // namespace VRK::Views
