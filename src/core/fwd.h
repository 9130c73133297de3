#pragma once

// Declarations of this layer's classes that other headers name without needing their definitions.

namespace VRK::Module::Common {
class ModuleEntryPoint;
} // namespace VRK::Module::Common

namespace VRK::Module::DeveloperDebugging {
class ComponentConsole;
class ComponentPerformanceData;
} // namespace VRK::Module::DeveloperDebugging

namespace VRK::Services {
class AsyncProcessorService;
class FileManager;
class WindowService;
} // namespace VRK::Services
