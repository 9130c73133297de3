#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/base/owner.h"
#include "platform/render/mesh.h"

namespace VRK::Gl {

/// Which meshes close round the space that they hold, their fronts outwards, as `AreClosed` tells: an eye outside one,
/// with no plane cutting it, sees none of its backs, so one drawn from both sides may be drawn from its fronts alone.
/// Exporters mark most meshes to be drawn from both sides, and a software driver fills a back that a front then hides
/// as it fills the front: a hand of 200 such meshes took 1.8 times as long at rest. A mesh is looked at once when it is
/// first drawn, and once more for each change that is then drawn in two pictures, from its shared data, on a thread
/// of its own with the others that came since, one such thread at a time; until then it is drawn from both sides, as
/// one that changes from one picture to the next, as a skinned one does, stays.
class ClosedSurfaces : public Owner {
public:
    /// Whether the mesh's triangles of the sub-mesh, or all of them, are closed so: false until that is known.
    bool AreClosed(const std::shared_ptr<const Mesh>& mesh, int subMesh);
    /// Forgets the meshes that are gone, and begins to look at those noted since, unless some are being looked at.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        std::uint64_t revision = 0;
        /// The sweep that it was last seen in at this revision.
        std::uint64_t seen = 0;
        bool isNoted = false;
        bool isLooking = false;
        /// Of the whole mesh, then of each sub-mesh; empty until known.
        std::vector<bool> closed;
    };

    std::unordered_map<const Mesh*, Entry> _entries;
    std::uint64_t _sweeps = 0;
    bool _isLooking = false;
};

} // namespace VRK::Gl
