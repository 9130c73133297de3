#include "home/menus/left_menu_commands.h"

namespace VRK::Commands {

void CreateLeftMenuGradesSubjectsCommand::Execute() {
    for (const auto& grade : _content.GetGrades()) {
        const auto heading = _grades.Create(grade->Grade->name);
        heading->Object().SetParent(_home.LeftMenuContent, Keep::LocalPose);

        for (const auto& subject : _content.GetSubjects(*grade)) {
            const auto entry = _subjects.Create(grade->Id, subject->Id, subject->Subject->name);
            entry->Object().SetParent(heading->GetSubjectsContent(), Keep::LocalPose);
            _home.MenuItems.Register(Models::MenuSelection::KeyOfSubject(grade->Id, subject->Id), entry);
        }
    }
}

void ClearLeftMenuCommand::Execute() {
    for (const auto& heading : _home.LeftMenuContent->Children()) heading->Destroy();
}

} // namespace VRK::Commands
