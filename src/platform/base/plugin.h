#pragma once

#include <string_view>

namespace VRK {

namespace Detail {
const void* LoadPlugin(std::string_view name);
}

/// A plug-in holds the code that needs a heavy library, so that only those who use it pay for loading that library.
/// It is made by `vrk_plugin`, and offers one stateless object behind an interface. Of the program's own code it can
/// call only what is inline, such as `Error`'s constructor. Exceptions pass out of it as from any other code.
///
/// Loads the plug-in at the first call, from any thread, and keeps it until the process ends. Throws when it, or a
/// library that it needs, is missing.
template <class Interface>
const Interface& LoadPlugin(std::string_view name) {
    return *static_cast<const Interface*>(Detail::LoadPlugin(name));
}

} // namespace VRK

/// Names the object that a plug-in offers. Once in each plug-in, outside any namespace.
#define VRK_PLUGIN(Interface, Implementation)                              \
    extern "C" [[gnu::visibility("default")]] const void* VarnekPlugin() { \
        static const Implementation plugin;                                \
        return static_cast<const Interface*>(&plugin);                     \
    }
