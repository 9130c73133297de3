#pragma once

#include "home/menus/menu_item_view.h"
#include "platform/ui/text/label.h"

namespace VRK::Views {

/// A grade's heading in the left menu, with room for its subjects below. It takes no clicks.
class GradeMenuItemView final : public ViewBase {
public:
    /// From the grade's plain name and the name that it shows.
    using Factory = ViewFactory<GradeMenuItemView, std::string, std::string>;

    void Construct(const std::string& name, const std::string& title) {
        Object().SetName("GradeMenuItem | " + name);
        _gradeName->SetText(title);
    }
    const Ref<SceneObject>& GetSubjectsContent() const { return _subjectsContent; }

private:
    Ref<Label> _gradeName;
    Ref<SceneObject> _subjectsContent;

    VRK_COMPONENT(GradeMenuItemView, ViewBase, _gradeName, _subjectsContent)
};

class SubjectMenuItemView final : public MenuItemView {
public:
    /// From the ids of the grade and the subject, the subject's plain name and the name that it shows.
    using Factory = ViewFactory<SubjectMenuItemView, int, int, std::string, std::string>;

    void Construct(int gradeId, int subjectId, const std::string& name, const std::string& title);

private:
    void OnClick() const override;

    int _parentId = 0;
    int _id = 0;

    VRK_COMPONENT(SubjectMenuItemView, MenuItemView)
};

} // namespace VRK::Views
