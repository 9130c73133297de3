#pragma once

#include <mutex>

#include "platform/base/files.h"

namespace VRK::Serving {

/// A text that changes whenever the file does. The client caches pictures by their names, so these hold it.
std::string StampOf(const Path& file);

/// A picture file as a PNG file no larger than a thumbnail. Throws for what is no picture.
Bytes ShrinkPicture(std::string_view file);

/// Pictures of models, which varnek-render makes when they are first asked for. Safe on any thread.
class Thumbnails {
public:
    explicit Thumbnails(Path cacheFolder) : _cacheFolder(std::move(cacheFolder)) {}

    /// A PNG file. Throws for a model that cannot be drawn.
    Bytes Of(const Path& model);

private:
    const Path _cacheFolder;
    std::mutex _rendering;
};

} // namespace VRK::Serving
