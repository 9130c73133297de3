#pragma once

namespace VRK {

class Container;

/// Binds what the multilayer module's scene has of its own.
void ModulePlexaInstaller(Container& container);

} // namespace VRK
