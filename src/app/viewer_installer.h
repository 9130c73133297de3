#pragma once

namespace VRK {

class Container;

/// Binds everything that the viewer's scene has.
void Load3DModelInstaller(Container& container);

} // namespace VRK
