#pragma once

#include <set>

#include "content/popups/notifier.h"
#include "platform/scene/world.h"

namespace VRK::Services {

/// Loads module scenes beside the main one, under the busy overlay, which the module hides once it is there. Until then
/// the overlay offers Cancel, which closes the scene as soon as it has loaded, or at once where it has.
class ModuleLauncher : public Owner {
public:
    ModuleLauncher(World& world, Notifier& notifier) : _world(world), _notifier(notifier) {}

    /// Whether the application has that scene. When it has not, the overlay is hidden and the user is told.
    bool Check(const std::string& scene) const;
    /// A scene that is unknown or cannot be built ends the same way. Asking for any scene while one loads, or for one
    /// that is open already, does nothing more.
    void Launch(const std::string& scene, std::string loadingMessage);
    void Launch(const std::string& scene);

private:
    /// Known, and neither open nor waiting behind another that loads.
    bool IsFree(const std::string& scene) const;
    void Load(const std::string& scene);
    void Cancel(const std::string& scene);
    void Close(const std::string& scene) const;

    World& _world;
    Notifier& _notifier;
    std::set<std::string> _loading;
    /// Those of `_loading` that are to close once they are there.
    std::set<std::string> _cancelled;
};

} // namespace VRK::Services
