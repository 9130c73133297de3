/*
 * Gives each scene that has a template an installer, and tells the world how to build it. A table
 * maps scene names to installers, and a name that is not in it gets one that does nothing. When
 * the world builds a scene, its template is filled in first and then its container is composed.
 */
#include "app/scenes.h"

#include "app/application_settings_installer.h"
#include "app/game_installer.h"
#include "app/model_fetching_installer.h"
#include "app/plexa_installer.h"
#include "app/tool_installers.h"
#include "app/viewer_installer.h"
#include "core/constants/scene_constants.h"
#include "platform/scene/world.h"
#include "platform/templates/templates.h"

namespace VRK {

namespace {

using Installer = std::function<void(Container&)>;

/// A scene that is not listed binds nothing of its own, and gets everything from the main scene.
std::map<std::string, Installer> Installers(const ApplicationSettingsInstaller& settings) {
    // Keeps a copy of the settings, since it may run after DefineScenes has returned.
    const auto installMain = [settings](Container& container) {
        settings.InstallBindings(container);
        Core::GameInstaller(container, settings.ScreenTemplates, settings.UIElementTemplates).InstallBindings();
    };
    return {
        {SceneNameConstants::Main, installMain},
        {SceneNameConstants::Module3DModel, Load3DModelInstaller},
        {SceneNameConstants::Module2DVideo, Core::VideoPlayerInstaller},
        {SceneNameConstants::Module3DVideo, Core::VideoPlayerInstaller},
        {SceneNameConstants::ModuleUserContentViewer, Core::UserContentViewerInstaller},
        {SceneNameConstants::ModulePlexa, ModulePlexaInstaller},
        {SceneNameConstants::ModuleClassification, Core::ModelFetchingInstaller},
        // The spot games, each named after the module asset that opens it.
        {"Module_Hopscotch", Core::ModelFetchingInstaller},
    };
}

} // namespace

void DefineScenes(World& world, const ApplicationSettingsInstaller& settings) {
    std::map<std::string, Installer> installers = Installers(settings);
    for (const std::string& name : Service<Templates>().SceneNames()) {
        // Leaves a listed installer as it is and adds the empty one otherwise. The map is local,
        // which is why the lambda below copies the function.
        const Installer& install = installers.try_emplace(name, [](Container&) {}).first->second;
        world.DefineScene(name, [install](Scene& scene) {
            // Must come before composing: installers look for views and settings among the scene's
            // objects.
            Service<Templates>().Fill(scene, scene.Name());
            Compose(scene, install);
        });
    }
}

} // namespace VRK
