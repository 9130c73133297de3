#pragma once

#include "platform/base/files.h"

namespace VRK::Bench {

/// The topic that holds them, under Grade 8's Science.
inline constexpr char GeneratedTopic[] = "Specimens";
/// The title of the model of `LargeModelLibrary`.
inline constexpr char LargeModelTitle[] = "Column of stones";
/// The titles of the models of `TexturedModelLibrary`.
inline constexpr char SkullTitle[] = "Skull of two shells";
inline constexpr char MappedTitle[] = "Skeleton of many maps";
inline constexpr char UnmappedTitle[] = "Skeleton without its maps";
/// The title of the model of `ManyMeshesLibrary`.
inline constexpr char HandTitle[] = "Hand of many meshes";
inline constexpr char ExportedSkeletonTitle[] = "Skeleton as exported";
inline constexpr char ExportedHandTitle[] = "Hand as exported";

/// The shapes of the exported models of `TexturedModelLibrary`.
struct ExportedModelShapes {
    static constexpr int SkeletonMeshes = 144;
    static constexpr int HandMeshes = 223;
    static constexpr int LargeHandMeshes = 21;
};
/// The title of the model of `PatchedModelLibrary`.
inline constexpr char PatchedTitle[] = "Skull of many patches";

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

/// A library of models of the kinds that anatomy's makers export: a skull of some 170,000 triangles, a wall of two
/// shells close together with openings through it, under a picture of 1,024 by 1,024; and a skeleton of 132 bones,
/// each with a normal map of its own as JPEG, 94 of 512 by 512 and 38 of 1,024 by 1,024, beside the same skeleton
/// without the maps; and, their meshes compressed as exporters leave them, a skeleton of those maps in 144 meshes of
/// half a million triangles and a hand of 223 meshes, mostly small, under 112 of them. It is removed with the object.
class TexturedModelLibrary {
public:
    static constexpr int Maps = 132;
    static constexpr int SmallMaps = 94;
    static constexpr int SmallMapSide = 512;
    static constexpr int MapSide = 1024;

    TexturedModelLibrary();

    const Path& Folder() const { return _folder.GetPath(); }
    Path SkullFile() const { return _folder / "skull/model.glb"; }
    Path ExportedSkeletonFile() const { return _folder / "exported-skeleton/model.glb"; }
    Path ExportedHandFile() const { return _folder / "exported-hand/model.glb"; }
    /// What the maps' pixels take as RGBA, in bytes.
    static double MapBytes() {
        return 4.0 * (SmallMaps * SmallMapSide * SmallMapSide + (Maps - SmallMaps) * MapSide * MapSide);
    }

private:
    TemporaryFolder _folder;
};

/// A library of a model as anatomy's makers export a hand: 200 small meshes of about 1,400 triangles each, bones,
/// tendons, vessels, nerves and muscles, each kind one double-sided material under a picture of its own. It is removed
/// with the object.
class ManyMeshesLibrary {
public:
    static constexpr int Meshes = 200;

    ManyMeshesLibrary();

    const Path& Folder() const { return _folder.GetPath(); }
    Path File() const { return _folder / "hand/model.glb"; }

private:
    TemporaryFolder _folder;
};

/// A library of a model as anatomy's makers export a skull: one mesh of some 65,000 triangles under a picture of 1,024
/// by 1,024, its texture coordinates cut into patches of a few quads across, so that each vertex on a patch's edge has
/// a copy of its own in each patch that it borders. It is removed with the object.
class PatchedModelLibrary {
public:
    PatchedModelLibrary();

    const Path& Folder() const { return _folder.GetPath(); }
    Path File() const { return _folder / "patched/model.glb"; }
    int Patches() const { return _patches; }

private:
    TemporaryFolder _folder;
    int _patches = 0;
};

} // namespace VRK::Bench
