/*
 * Declares the command that lists the catalogue in the left menu and a second one that needs
 * nothing but the home model. Both start from Execute, which takes no arguments, so what they work
 * on is handed over at construction.
 */
#pragma once

#include "content/catalogue/content_model.h"
#include "content/localization/localization_model.h"
#include "home/home_command.h"
#include "home/menus/left_menu_views.h"

namespace VRK::Commands {

/// Lists every grade of the catalogue with its subjects, in the current language, in place of what the menu listed.
class CreateLeftMenuGradesSubjectsCommand : public HomeCommand {
public:
    CreateLeftMenuGradesSubjectsCommand(Models::HomeModel& home, Models::ContentModel& content,
                                        Models::LocalizationModel& localization,
                                        Views::GradeMenuItemView::Factory& grades,
                                        Views::SubjectMenuItemView::Factory& subjects)
        : HomeCommand(home), _content(content), _localization(localization), _grades(grades), _subjects(subjects) {}

    void Execute() override;

private:
    // Held by reference, as are the localization and the two factories, so all four must outlive
    // the command. They are const because the command only reads the catalogue and the language;
    // what it changes is reached through the home model.
    const Models::ContentModel& _content;
    const Models::LocalizationModel& _localization;
    const Views::GradeMenuItemView::Factory& _grades;
    const Views::SubjectMenuItemView::Factory& _subjects;
};

class ClearLeftMenuCommand : public HomeCommand {
public:
    using HomeCommand::HomeCommand;
    void Execute() override;
};

} // namespace VRK::Commands
