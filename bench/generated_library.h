#pragma once

#include "platform/base/files.h"

namespace VRK::Bench {

/// The topic that holds them, under Grade 8's Science.
inline constexpr char GeneratedTopic[] = "Specimens";
/// The title of the model of `LargeModelLibrary`.
inline constexpr char LargeModelTitle[] = "Column of stones";

/// A library of that many models in one topic, which all share the file and the picture of one sample. It is
/// removed with the object.
class GeneratedLibrary {
public:
    explicit GeneratedLibrary(int assetCount);

    const Path& Folder() const { return _folder.GetPath(); }

private:
    TemporaryFolder _folder;
};

/// A library of one model of over half a million triangles, in a dozen parts, larger than any that the samples have.
/// It is removed with the object.
class LargeModelLibrary {
public:
    LargeModelLibrary();

    const Path& Folder() const { return _folder.GetPath(); }
    Path File() const { return _folder / "column/model.glb"; }

private:
    TemporaryFolder _folder;
};

} // namespace VRK::Bench
