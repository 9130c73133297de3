/*
 * Puts one overlay in charge through a shared slot, passes its life cycle on to its two panels,
 * and forwards the static console calls to it.
 */
#include "core/diagnostics/overlay/debugging_overlay.h"

#include "core/diagnostics/overlay/console_panel.h"
#include "core/diagnostics/overlay/performance_panels.h"
#include "core/services/instance_slot.h"
#include "platform/scene/component_type.h"
#include "platform/scene/world.h"

namespace VRK::Module::DeveloperDebugging {

VRK_REGISTER_COMPONENT(DD);

void DD::Console::Log(const std::string& line) {
    if (const Ref<DD> overlay = Instance()) overlay->_console->Controller().Log(line);
}

void DD::Console::Clear() {
    if (const Ref<DD> overlay = Instance()) overlay->_console->Controller().Clear();
}

Ref<DD> DD::Instance() {
    return InstanceSlot<DD>();
}

void DD::OnCreated() {
    // A rejected overlay never sets _isInitialized, so its later callbacks do nothing. If the one
    // in charge isn't kept alive, the newcomer takes over the slot instead.
    if (Instance() && Instance()->_keepAlive) return Destroy();

    InstanceSlot<DD>() = this;
    // Makes the panel's controller, which Activate in OnEnabled needs.
    _performanceData->Initialize();
    _console->Initialize();
    _isInitialized = true;
}

void DD::OnEnabled() {
    if (_isInitialized) _performanceData->Activate();
}

void DD::OnStart() {
    // Moves the root, so the whole tree goes along and not just this object.
    if (_isInitialized && _keepAlive) Object().Root().MoveToScene(Service<World>().PersistentScene());
}

void DD::OnDisabled() {
    if (_isInitialized) _performanceData->Deactivate();
}

void DD::OnDestroyed() {
    if (!_isInitialized) return;
    _performanceData->Release();
    _console->Release();
}

} // namespace VRK::Module::DeveloperDebugging
