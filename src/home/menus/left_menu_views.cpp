/*
 * Registers the two components of the left menu and gives a subject's entry the ids that its click
 * sends out again.
 */
#include "home/menus/left_menu_views.h"

#include "core/signals/browsing_signals.h"
#include "platform/scene/component_type.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(GradeMenuItemView);
VRK_REGISTER_COMPONENT(SubjectMenuItemView);

void SubjectMenuItemView::Construct(int gradeId, int subjectId, const std::string& name, const std::string& title) {
    // Kept for OnClick, which has no other source for them; both are 0 until this runs.
    _parentId = gradeId;
    _id = subjectId;
    Object().SetName("SubjectMenuItem | " + name);
    SetText(title);
}

void SubjectMenuItemView::OnClick() const {
    Signals().Fire(SubjectMenuItemClickViewSignal{.ParentId = _parentId, .Id = _id});
}

} // namespace VRK::Views
