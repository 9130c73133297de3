#include "app/game_installer.h"

#include "app/features/features.h"
#include "core/services/device_info.h"
#include "platform/scene/runtime.h"

namespace VRK::Core {

namespace {

constexpr int TargetFrameRate = 60;

/// Objects are initialized and ticked in this order, and disposed of in reverse. It decides which mediator hears a
/// signal first, and which popup lies over which. The mediators of each feature are named beside it.
constexpr std::array Features{
    InstallServices,      InstallLanguages,    InstallCatalogue,    InstallSearch,
    InstallDownloads,     InstallModuleLaunch, InstallDescriptions,
    InstallAccessibility, // keyboard navigation, spoken interface
    InstallUserContent,   // user content tiles
    InstallHome,          // screen orientation, home screen
    InstallFeedback,      // feedback popup
    InstallTools,         // paint, video recorder, screenshot
    InstallScreens,       // splash screen
    InstallPopups,        // overlay
    InstallConnection,    // no-connection popup
    InstallNotes,         // student notes
    InstallSignIn,        // login screen
    InstallBrowsing,      // user menu, grades, subjects, topics, subtopics
    InstallAssets,        // asset tiles
    InstallActivities,    // activity lists and tiles
    InstallManagers,
};

} // namespace

GameInstaller::GameInstaller(Container& container, const ScreenTemplates& screens, const UIElementTemplates& elements)
    : Bindings(container), Screens(screens), Elements(elements), IsPC(DeviceInfo::IsPCInterface()) {}

void GameInstaller::InstallBindings() {
    Runtime::Current().SetTargetFrameRate(TargetFrameRate);
    for (const auto install : Features) install(*this);
}

} // namespace VRK::Core
