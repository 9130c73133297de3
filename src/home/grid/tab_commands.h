#pragma once

#include "content/signin/user_login_model.h"
#include "content/user_content/user_content_app_model.h"
#include "home/home_command.h"

/// The tabs of the home screen. These only set the flags; the mediators that follow them build the grid.
namespace VRK::Commands {

class DeactivateAllHomeTabsCommand : public HomeCommand {
public:
    using HomeCommand::HomeCommand;
    void Execute() override { _home.DeactivateTabs(); }
};

/// Leaves the other tabs as they are.
template <Models::HomeTab Tab>
class ActivateHomeTabCommand : public HomeCommand {
public:
    using HomeCommand::HomeCommand;
    void Execute() override { _home.IsTabActive(Tab).Set(true); }
};

using ActivateHomeTabFavouritesCommand = ActivateHomeTabCommand<Models::HomeTab::Favourites>;
using ActivateHomeTabRecentCommand = ActivateHomeTabCommand<Models::HomeTab::Recent>;
using ActivateHomeTabMyContentCommand = ActivateHomeTabCommand<Models::HomeTab::MyContent>;
using ActivateHomeTabMyTeacherCommand = ActivateHomeTabCommand<Models::HomeTab::MyTeacher>;

/// Activates the tab of whichever list of user content was fetched.
class ActivateHomeTabContentCommand : public HomeCommand {
public:
    ActivateHomeTabContentCommand(Models::HomeModel& home, Models::UserContentAppModel& userContent)
        : HomeCommand(home), _userContent(userContent) {}

    void Execute() override {
        using enum Models::HomeTab;
        _home.IsTabActive(_userContent.IsTeacherContent ? MyTeacher : MyContent).Set(true);
    }

private:
    const Models::UserContentAppModel& _userContent;
};

/// What a teacher has shared is offered to everybody but teachers.
class SetMyTeacherVisibilityCommand : public HomeCommand {
public:
    SetMyTeacherVisibilityCommand(Models::HomeModel& home, Models::UserLoginModel& user)
        : HomeCommand(home), _user(user) {}

    void Execute() override { _home.HomeTabMyTeacherVisible.Set(!_user.IsTeacher()); }

private:
    const Models::UserLoginModel& _user;
};

} // namespace VRK::Commands
