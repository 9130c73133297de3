/*
 * Loads a plug-in's library by name and calls its entry point for the object that it offers.
 */
#include "platform/base/plugin.h"

#include <dlfcn.h>

#include "platform/base/error.h"
#include "platform/base/files.h"

namespace VRK {

const void* Detail::LoadPlugin(std::string_view name) {
    const Path file = InstallFolder() / "lib" / fmt::format("varnek-{}.so", name);
    // `RTLD_NOW` resolves every function here, so a missing one fails the load and not a later
    // call. The handle is not closed, since the returned object lives in the library.
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = library ? dlsym(library, "VarnekPlugin") : nullptr;
    if (!entry) throw Error("Cannot load the {} plug-in: {}", name, dlerror());
    return reinterpret_cast<const void* (*)()>(entry)();
}

} // namespace VRK
