#pragma once

#include <string>

#include "core/fwd.h"
#include "platform/scene/component.h"

namespace VRK::Module::DeveloperDebugging {

/// The developers' overlay: the frame rate, the memory in use, and a small console that any code can write to. While
/// one that is kept alive is in charge, any later one removes itself.
class DD : public Component {
public:
    /// Both do nothing without an overlay.
    struct Console {
        static void Log(const std::string& line);
        static void Clear();
    };

    /// The one in charge; empty when there is none.
    static Ref<DD> Instance();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    Ref<ComponentPerformanceData> _performanceData;
    Ref<ComponentConsole> _console;
    /// Whether its tree outlives its scene.
    bool _keepAlive = true;
    bool _isInitialized = false;

    VRK_COMPONENT(DD, Component, _performanceData, _console, _keepAlive)
};

} // namespace VRK::Module::DeveloperDebugging
