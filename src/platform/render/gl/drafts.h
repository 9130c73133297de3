#pragma once

#include <unordered_map>

#include "platform/base/owner.h"
#include "platform/render/mesh.h"

namespace VRK::Gl {

/// Coarser copies of the large meshes, for the pictures of a moving camera. Each is made once, on a thread of its own,
/// from the mesh's shared data, which is not copied as the first drag begins; one whose mesh has changed meanwhile is
/// thrown away. A mesh that changes from one
/// picture to the next, as a skinned one does, gets none. They are made one at a time: a scene that opens with many
/// large meshes would otherwise hold a copy of each at once, and have them all compete with its first pictures.
class Drafts : public Owner {
public:
    /// Meshes of fewer triangles are drawn as they are.
    static constexpr int SmallestDrafted = 6'000;
    /// A draft has about this share of its mesh's triangles.
    static constexpr int Reduction = 6;

    /// The draft of a mesh, which is made at the first call; null until it is there.
    std::shared_ptr<const Mesh> Of(const std::shared_ptr<const Mesh>& mesh);
    /// Forgets the drafts of the meshes that are gone.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        std::uint64_t revision = 0;
        std::shared_ptr<const Mesh> draft;
        bool isMaking = false;
    };

    std::unordered_map<const Mesh*, Entry> _entries;
    bool _isMaking = false;
};

} // namespace VRK::Gl
