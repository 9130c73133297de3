#pragma once

#include <map>

#include "platform/base/owner.h"
#include "platform/render/mesh.h"
#include "platform/render/picture.h"

namespace VRK::Gl {

/// Coarser copies of the large meshes, for the pictures of a moving camera. Each is made once, on a thread of its own,
/// from the mesh's shared data, which is not copied; one whose mesh has changed meanwhile is thrown away. A mesh that
/// changes from one picture to the next, as a skinned one does, gets none. They are made one at a time, the largest
/// first: a scene that opens with many large meshes would otherwise hold a copy of each at once, and have them all
/// compete with its first pictures.
///
/// The drafts of what a view at rest shows are made in the frames that draw nothing, so that they are there when the
/// camera first moves; until a moving view has the drafts of its meshes, it is drawn as at rest. Made while the whole
/// meshes were drawn without multisampling, a draft's working memory came on top of the 12 MB that the driver took
/// for those pictures of the library's brain.
class Drafts : public Owner {
public:
    /// Meshes of fewer triangles are drawn as they are.
    static constexpr int SmallestDrafted = 6'000;
    /// A draft has about this share of its mesh's triangles.
    static constexpr int Reduction = 6;

    /// The draft of a mesh, null until it is there. A mesh that was the same in the last picture is noted for
    /// `MakeNext`.
    std::shared_ptr<const Mesh> Of(const std::shared_ptr<const Mesh>& mesh);
    /// For a mesh too small for a draft that covers so few pixels that it has more triangles than they show: a copy of
    /// a quarter, a sixteenth... of them, as many as they show, or null until it is there. A sphere of 4,096
    /// triangles ten pixels across, as a moon is in a view of the solar system, shows no more than a hundred.
    std::shared_ptr<const Mesh> OfSmall(const std::shared_ptr<const Mesh>& mesh, const PixelRect& area);
    /// Whether a draft of the mesh is to come: it is large, was the same in the last picture, and its draft is being
    /// made or waits to be.
    bool IsToCome(const std::shared_ptr<const Mesh>& mesh) const;
    /// Begins the draft of the largest mesh noted, unless one is being made. False when none is left to begin.
    bool MakeNext();
    /// Forgets the drafts of the meshes that are gone.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        std::uint64_t revision = 0;
        int triangles = 0;
        std::shared_ptr<const Mesh> draft;
        bool isNoted = false;
        bool isMaking = false;
        bool hasFailed = false;
    };

    /// Of the mesh, or of its copy with a quarter of its triangles so many times.
    using Key = std::pair<const Mesh*, int>;

    std::shared_ptr<const Mesh> Find(const std::shared_ptr<const Mesh>& mesh, int quarters, int triangles);
    void Make(const std::shared_ptr<const Mesh>& mesh, const Key& key, Entry& entry);

    std::map<Key, Entry> _entries;
    bool _isMaking = false;
};

} // namespace VRK::Gl
