#include "platform/render/gl/software_driver.h"

#include <string>
#include <vector>

#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#if __has_feature(address_sanitizer)
// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming): the sanitizer looks for these names.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:libLLVM\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
#endif

namespace VRK::Gl {

void TuneAllocatorForSoftwareDriver() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);

    for (const std::string& library : libraries) {
        if (!library.ends_with("_dri.so") && library.find("_mesa.so") == std::string::npos) continue;
        if (void* handle = dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
    }
}

} // namespace VRK::Gl
