/*
 * Declares the frame rate counter, the memory counter and the panel that holds both, each as a
 * view, a controller and a component. ControlledComponent ties the three together and runs a
 * controller's UpdateCounter while its panel is activated. The combined panel refers to the
 * counters through its view.
 */
#pragma once

#include "core/diagnostics/overlay/controlled_component.h"
#include "platform/device/memory.h"
#include "platform/ui/text/label.h"

namespace VRK::Module::DeveloperDebugging {

struct ComponentFPSCounterView {
    Ref<Label> DisplayText;

    VRK_RECORD(ComponentFPSCounterView, (), DisplayText)
};

class ComponentFPSCounterController : public ComponentControllerBase<ComponentFPSCounterView> {
public:
    // The values index the colour table in UpdateValue, so a new level needs a colour at the same
    // place.
    enum class FpsLevel { Normal, Warning, Critical };

    // Found by name at compile time. If it were renamed, overloaded or made private, the check
    // would fail quietly and the counter would stand still.
    Routine UpdateCounter();
    /// A rate of zero keeps the colour of the one before.
    void UpdateValue(int fps);

private:
    // Starts at 0, so a first reading of 0 counts as unchanged and leaves the label alone.
    int _currentFps = 0;
    FpsLevel _currentFpsLevel = FpsLevel::Normal;
};

class ComponentFPSCounter : public ControlledComponent<ComponentFPSCounterView, ComponentFPSCounterController> {
    VRK_COMPONENT(ComponentFPSCounter, ControlledComponent)
};

struct ComponentMemoryCounterView {
    Ref<Label> DisplayText;
    /// Two decimals, in place of whole megabytes.
    bool IsPrecise = false;

    VRK_RECORD(ComponentMemoryCounterView, (), DisplayText, IsPrecise)
};

class ComponentMemoryCounterController : public ComponentControllerBase<ComponentMemoryCounterView> {
public:
    Routine UpdateCounter();
    void UpdateValue(const MemoryUse& use) const;
};

class ComponentMemoryCounter
    : public ControlledComponent<ComponentMemoryCounterView, ComponentMemoryCounterController> {
    VRK_COMPONENT(ComponentMemoryCounter, ControlledComponent)
};

// Refers to the counters as components, since each keeps its own view, controller and routine.
struct ComponentPerformanceDataView {
    Ref<ComponentFPSCounter> FPSCounter;
    Ref<ComponentMemoryCounter> MemoryCounter;

    VRK_RECORD(ComponentPerformanceDataView, (), FPSCounter, MemoryCounter)
};

class ComponentPerformanceDataController : public ComponentControllerBase<ComponentPerformanceDataView> {
public:
    void Initialize() override;
    void Release() override;
};

/// Runs the two counters together.
class ComponentPerformanceData
    : public ControlledComponent<ComponentPerformanceDataView, ComponentPerformanceDataController> {
public:
    void Activate() override;
    void Deactivate() override;

    VRK_COMPONENT(ComponentPerformanceData, ControlledComponent)
};

} // namespace VRK::Module::DeveloperDebugging
