#pragma once

#include "platform/base/files.h"

namespace VRK::Bench {

/// How the drafts that a moving camera draws of a model's large meshes compare with the meshes themselves.
struct DraftFigures {
    /// Of the meshes that get a draft, counted once for each node that shows them.
    int triangles = 0;
    int draftTriangles = 0;
    /// Pixels that the model covers, two pixels round, and that its drafts leave open inside their own outline, summed
    /// over pictures of the model's outline from `views` sides: holes that the drafts tore into its surfaces.
    int holePixels = 0;
    int views = 0;
    /// Of each such picture.
    int side = 0;
};

/// Makes the drafts of a bundle's meshes as the renderer does, on this thread. Throws when the file is refused.
DraftFigures MeasureDrafts(const Path& file);

} // namespace VRK::Bench
