#pragma once

#include "platform/base/files.h"

namespace VRK::Testing {

/// The library of real models beside the checkout, or beside the folder of its work trees; empty when it is not there.
inline Path SharedLibrary() {
    const Path project = Path(__FILE__).parent_path().parent_path().parent_path();
    for (const Path& each : {project / "../shared/library", project / "../../shared/library"}) {
        if (std::filesystem::is_directory(each)) return std::filesystem::canonical(each);
    }
    return {};
}

} // namespace VRK::Testing
