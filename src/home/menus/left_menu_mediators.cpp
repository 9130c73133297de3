/*
 * Turns clicks on grades and subjects into command signals with the same ids, and keeps the mark
 * in the menu in step with the content model. A change of subject moves the mark to that subject's
 * entry.
 */
#include "home/menus/left_menu_mediators.h"

#include "core/signals/browsing_signals.h"

namespace VRK::Views {

void GradeMenuItemViewsMediator::Initialize() {
    _signals.Subscribe<GradeMenuItemClickViewSignal>(this, [this](const GradeMenuItemClickViewSignal& click) {
        _signals.Fire(GradeMenuItemClickCommandSignal{.ParentId = click.ParentId, .Id = click.Id});
    });
    // MenuItems holds the entries of both side menus, so this also clears a mark in the right one.
    _content.OnGradeChanged.Add(this, [this] { _home.MenuItems.Deselect(); });
}

void SubjectMenuItemViewsMediator::Initialize() {
    _signals.Subscribe<SubjectMenuItemClickViewSignal>(this, [this](const SubjectMenuItemClickViewSignal& click) {
        _signals.Fire(SubjectMenuItemClickCommandSignal{.ParentId = click.ParentId, .Id = click.Id});
    });
    _content.OnSubjectChanged.Add(this, [this] {
        const auto subject = _content.SelectedSubject();
        _home.MenuItems.Select(Models::MenuSelection::KeyOfSubject(subject->ParentGrade.lock()->Id, subject->Id));
    });
}

} // namespace VRK::Views
