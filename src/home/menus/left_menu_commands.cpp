/*
 * Builds the left menu from the catalogue, a heading for each grade with its subjects beneath, and
 * empties it again. Both commands need `LeftMenuContent` to be set, which it is not on the phone.
 */
#include "home/menus/left_menu_commands.h"

#include "content/catalogue/category_names.h"

namespace VRK::Commands {

void CreateLeftMenuGradesSubjectsCommand::Execute() {
    // Walks a copy, because destroying a child at once changes the list of children.
    for (const auto& heading : std::vector(_home.LeftMenuContent->Children())) heading->DestroyImmediately();
    for (const auto& grade : _content.GetGrades()) {
        const Server::Grade& record = *grade->Grade;
        const auto heading = _grades.Create(record.name, Models::CategoryName(_localization, record));
        heading->Object().SetParent(_home.LeftMenuContent, Keep::LocalPose);

        for (const auto& subject : _content.GetSubjects(*grade)) {
            const auto entry = _subjects.Create(grade->Id, subject->Id, subject->Subject->name,
                                                Models::CategoryName(_localization, *subject->Subject));
            entry->Object().SetParent(heading->GetSubjectsContent(), Keep::LocalPose);
            // The grade is part of the key, so a subject id found under two grades gets two
            // entries.
            _home.MenuItems.Register(Models::MenuSelection::KeyOfSubject(grade->Id, subject->Id), entry);
        }
    }
    // Waits until the loops have registered the entries, as the selection goes by key.
    if (const auto subject = _content.SelectedSubject()) {
        _home.MenuItems.Select(Models::MenuSelection::KeyOfSubject(subject->ParentGrade.lock()->Id, subject->Id));
    }
}

void ClearLeftMenuCommand::Execute() {
    for (const auto& heading : _home.LeftMenuContent->Children()) heading->Destroy();
}

} // namespace VRK::Commands
