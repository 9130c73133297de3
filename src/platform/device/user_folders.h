#pragma once

#include <memory>

#include "platform/base/files.h"

namespace VRK {

/// Where the application keeps its data, and the user's own folders. Only `Data` is sure to exist, and any other is
/// empty where the system has no such folder.
class UserFolders {
public:
    /// All inside a temporary folder that goes with this object.
    UserFolders();
    /// All inside `root`; or, when that is empty, where the desktop has them. Throws when `Data` cannot be made.
    explicit UserFolders(const Path& root);

    /// Private to the user, and kept between runs.
    const Path& Data() const { return _data; }
    const Path& Pictures() const { return _pictures; }
    const Path& Videos() const { return _videos; }
    const Path& Documents() const { return _documents; }
    /// What the user shares with the others on this computer.
    const Path& Shared() const { return _shared; }

private:
    void PlaceInside(const Path& root);
    void PlaceOnDesktop();

    std::unique_ptr<TemporaryFolder> _temporary;
    Path _data;
    Path _pictures;
    Path _videos;
    Path _documents;
    Path _shared;
};

} // namespace VRK
