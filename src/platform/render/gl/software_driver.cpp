#include "platform/render/gl/software_driver.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <GLES3/gl3.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#if __has_feature(address_sanitizer)
// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming): the sanitizer looks for these names.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:libLLVM\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    // The leak checker guesses where a loaded library's thread-local data lies, and crashes when it guesses wrong.
    return "print_suppressions=0:intercept_tls_get_addr=0";
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
#endif

namespace VRK::Gl {

void TuneAllocatorForSoftwareDriver() {
#if defined(__GLIBC__) && !__has_feature(address_sanitizer)
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // An arena other than the main one is never trimmed and keeps the most that its threads ever held: with one for
    // each background thread, 50 visits to the viewer left the process 70 MB larger. The program's own `main` has
    // set this already (see TuneAllocator), before any thread could take an arena of its own.
    mallopt(M_ARENA_MAX, 1);
    // No part of the heap is marked for huge pages: the kernel fills each huge page that a part so marked still
    // touches, in the background, so that what was given back came back while nothing ran. At home after the
    // exported skeleton, with the kernel's scans sped up, 261 to 282 MB stayed resident where 209 to 210 MB do now.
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

bool IsSoftwareDriver() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

int SoftwareDriverThreads() {
    if (const char* asked = std::getenv("LP_NUM_THREADS")) {
        const std::string_view text(asked);
        int threads = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), threads);
        if (error == std::errc() && end == text.data() + text.size() && threads >= 0) return std::max(threads, 1);
    }
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace VRK::Gl
