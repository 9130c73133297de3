#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/application.h"
#include "drive/driver.h"
#include "server/local_server.h"

namespace VRK::Drive {

/// The whole application with no window, on a runtime of its own, and a driver for it.
class DrivenApplication {
public:
    /// Starts it with the settings that lead to `server`, under any that the options name. `prepare` may give the
    /// runtime services before the application sees it. With `keepsWindow`, options that ask for a window get one, on
    /// the display that DISPLAY names, and the driver's input joins the window's.
    DrivenApplication(const LocalServer& server, ApplicationOptions options,
                      const std::function<void(Runtime&)>& prepare = {}, bool keepsWindow = false);

    Runtime& GetRuntime() { return _runtime; }
    Application& GetApplication() { return *_application; }
    Driver& GetDriver() { return *_driver; }

private:
    Runtime _runtime;
    std::optional<Application> _application;
    std::optional<Driver> _driver;
};

/// Fills in the login form, which it opens first where it is not shown, and leaves it unsent.
void FillInLogin(Driver& user, const std::string& name, const std::string& password);
/// Puts these words in the search field, in place of any there, and sends them.
void SubmitSearch(Driver& user, const std::string& words);

} // namespace VRK::Drive
