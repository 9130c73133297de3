#pragma once

#include "content/catalogue/content_model.h"
#include "home/home_command.h"
#include "home/menus/left_menu_views.h"

namespace VRK::Commands {

/// Lists every grade of the catalogue with its subjects.
class CreateLeftMenuGradesSubjectsCommand : public HomeCommand {
public:
    CreateLeftMenuGradesSubjectsCommand(Models::HomeModel& home, Models::ContentModel& content,
                                        Views::GradeMenuItemView::Factory& grades,
                                        Views::SubjectMenuItemView::Factory& subjects)
        : HomeCommand(home), _content(content), _grades(grades), _subjects(subjects) {}

    void Execute() override;

private:
    const Models::ContentModel& _content;
    const Views::GradeMenuItemView::Factory& _grades;
    const Views::SubjectMenuItemView::Factory& _subjects;
};

class ClearLeftMenuCommand : public HomeCommand {
public:
    using HomeCommand::HomeCommand;
    void Execute() override;
};

} // namespace VRK::Commands
