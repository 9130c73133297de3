#pragma once

#include "platform/base/files.h"

namespace VRK::Bench {

/// The topic that holds them, under Grade 8's Science.
inline constexpr char GeneratedTopic[] = "Specimens";

/// A library of that many models in one topic, which all share the file and the picture of one sample. It is
/// removed with the object.
class GeneratedLibrary {
public:
    explicit GeneratedLibrary(int assetCount);

    const Path& Folder() const { return _folder.GetPath(); }

private:
    TemporaryFolder _folder;
};

} // namespace VRK::Bench
