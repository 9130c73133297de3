#pragma once

#include "platform/base/files.h"

namespace VRK::Bench {

/// How the drafts that a moving camera draws of a model compare with its meshes: those of its large meshes, and those
/// that merge its small meshes of one material.
struct DraftFigures {
    /// Of all the meshes, counted once for each node that shows them, and what a moving camera draws of them.
    int triangles = 0;
    int draftTriangles = 0;
    /// Drafts made of small meshes merged.
    int merged = 0;
    /// Pixels that the model covers, two pixels round, and that its drafts leave open inside their own outline, summed
    /// over pictures of the model's outline from `views` sides: holes that the drafts tore into its surfaces.
    int holePixels = 0;
    int views = 0;
    /// Of each such picture.
    int side = 0;
};

/// Makes the drafts of a bundle's meshes as the renderer does, on this thread, all of them standing still. Throws when
/// the file is refused.
DraftFigures MeasureDrafts(const Path& file);

} // namespace VRK::Bench
